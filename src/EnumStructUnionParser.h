/**
 * @file EnumStructUnionParser.h
 * Reads one enum, struct, union or class declaration and marks its parts:
 * the type name, template arguments, base classes or the enum base type,
 * the body, the variables declared with it, macro calls in its head,
 * constructors in its body and assignment targets.
 */
#ifndef ENUM_STRUCT_UNION_PARSER_H_INCLUDED
#define ENUM_STRUCT_UNION_PARSER_H_INCLUDED

#include "quorvel_types.h"

#include <cstddef>
#include <map>


class EnumStructUnionParser
{
public:
   EnumStructUnionParser() = default;

   //! Parses the declaration that starts with the keyword start and marks it.
   void parse(chunk_t *start);

   // The recorded parts of the declaration (null when not recorded).
   chunk_t *get_body_start() const;
   chunk_t *get_body_end() const;
   chunk_t *get_template_start() const;
   chunk_t *get_template_end() const;
   chunk_t *get_inheritance_start() const;
   chunk_t *get_enum_base_start() const;
   chunk_t *get_where_start() const;
   chunk_t *get_first_top_level_comma() const;

   //! The end of the base-class list: the body's '{', else the next '{' of the keyword's level.
   chunk_t *get_inheritance_end() const;

   //! The end of the where clause, found as the end of the base-class list is.
   chunk_t *get_where_end() const;

   //! Copies of the recorded top-level commas and '?' operators, in their recorded order.
   std::map<std::size_t, chunk_t *> get_top_level_commas() const;
   std::map<std::size_t, chunk_t *> get_question_operators() const;

   bool body_detected() const;
   bool template_detected() const;
   bool where_clause_detected() const;
   bool comma_separated_values_detected() const;
   bool enum_base_detected() const;
   bool inheritance_detected() const;
   bool type_identified() const;
   bool parse_error_detected() const;
   void parse_error_detected(bool status);

   //! The chunk that ends the declaration; null when the list or the directive ends first.
   chunk_t *get_end() const
   {
      return(m_end);
   }

   //! The chunk naming the declared type, once identified.
   chunk_t *get_type() const
   {
      return(m_type);
   }

   bool is_within_conditional(chunk_t *pc) const;
   bool is_within_inheritance_list(chunk_t *pc) const;
   bool is_within_where_clause(chunk_t *pc) const;

   void record_question_operator(chunk_t *pc);
   void record_top_level_comma(chunk_t *pc);

   /**
    * Forgets the names of the macros defined in the file, which the parser
    * collects once per chunk list: to be called whenever a new text has
    * been put into the chunk list (the symbol-fixing pass does so).
    */
   static void forget_macro_names();

private:
   void initialize(chunk_t *start);
   chunk_t *try_find_end_chunk(chunk_t *pc);
   bool is_potential_end_chunk(chunk_t *pc) const;
   chunk_t *refine_end_chunk(chunk_t *pc);

   chunk_t *parse_angles(chunk_t *angle_open);
   chunk_t *parse_braces(chunk_t *brace_open);
   void parse_colon(chunk_t *colon);

   //! Whether the colon of an enum declaration gives a bit field its width instead of starting an enum base.
   bool is_bit_field_colon(chunk_t *colon) const;
   chunk_t *parse_double_colon(chunk_t *double_colon);

   void analyze_identifiers();
   bool try_pre_identify_type();
   void try_post_identify_type();
   void try_post_identify_macro_calls();
   void mark_constructors();
   void mark_extracorporeal_lvalues();

   void mark_braces(chunk_t *brace_open);
   void mark_base_classes(chunk_t *pc);

   //! Whether pc starts the where clause that ends a base list.
   bool ends_base_list_at_where(chunk_t *pc) const;
   void mark_class_colon(chunk_t *colon);
   void mark_conditional_colon(chunk_t *colon);
   void mark_where_colon(chunk_t *colon);
   void mark_enum_integral_type(chunk_t *colon);
   void mark_nested_name_specifiers(chunk_t *pc);
   void mark_pointer_types(chunk_t *pc);
   void mark_template(chunk_t *angle_open) const;
   void mark_template_args(chunk_t *angle_open, chunk_t *angle_close) const;
   void mark_type(chunk_t *pc);
   void mark_variable(chunk_t *pc, pcf_flags_t flags);
   void mark_where_clause(chunk_t *where);

   void set_body_start(chunk_t *pc);
   void set_body_end(chunk_t *pc);
   void set_template_start(chunk_t *pc);
   void set_template_end(chunk_t *pc);
   void set_inheritance_start(chunk_t *pc);
   void set_enum_base_start(chunk_t *pc);
   void set_where_start(chunk_t *pc);

   //! The chunk recorded under key at index 0, or null.
   chunk_t *get_part(c_token_t key) const;

   //! The next '{' at the keyword's level after from, searched no further than the declaration's end.
   chunk_t *next_brace_of_declaration(chunk_t *from) const;

   std::map<c_token_t, std::map<std::size_t, chunk_t *> > m_chunk_map;
   chunk_t                                              *m_end         = nullptr;
   bool                                                 m_parse_error = false;
   chunk_t                                              *m_start       = nullptr;
   chunk_t                                              *m_type        = nullptr;
};

#endif /* ENUM_STRUCT_UNION_PARSER_H_INCLUDED */
