/**
 * @file ParseFrame.h
 * The stack of open brackets and statement stages that the brace pass and
 * the indentation pass build while they walk the chunk list.
 */
#ifndef PARSE_FRAME_H_INCLUDED
#define PARSE_FRAME_H_INCLUDED

#include "quorvel_types.h"

#include <cstddef>
#include <vector>


//! One level of a ParseFrame.
struct paren_stack_entry_t
{
   c_token_t      type;          //!< type of the level; a closer of type + 1 closes it
   std::size_t    level;         //!< level of the opening chunk
   std::size_t    open_line;     //!< orig_line of the opening chunk
   std::size_t    open_col;      //!< orig_col of the opening chunk
   chunk_t        *pc;           //!< the opening chunk, null when pushed without one
   std::size_t    brace_indent;  //!< indentation pass: column of the level's braces
   std::size_t    indent;        //!< indentation pass: indentation of lines inside
   std::size_t    indent_tmp;    //!< indentation pass: working indentation
   std::size_t    indent_tab;    //!< indentation pass: part that may use tabs
   bool           indent_cont;   //!< indentation pass: continuation indent applied
   c_token_t      parent;        //!< parent type given to the bracket pair
   brace_stage_e  stage;         //!< statement stage, NONE for a plain bracket
   bool           in_directive;  //!< the opening chunk was inside a directive
   std::size_t    namespace_depth;
   bool           non_decl_seen;
   chunk_indent_t indent_ref;
   chunk_t        *pop_chunk;
};


class ParseFrame
{
public:
   ParseFrame();
   ParseFrame(const ParseFrame &other)            = default;
   ParseFrame &operator=(const ParseFrame &other) = default;
   virtual ~ParseFrame()                          = default;

   //! One dummy entry, every counter 0, in_ifdef CT_NONE.
   void clear();

   bool empty() const
   {
      return(false);
   }

   std::size_t size() const
   {
      return(pse.size());
   }

   //! The entry idx places above the bottom; throws std::out_of_range past the end.
   paren_stack_entry_t &at(std::size_t idx);
   const paren_stack_entry_t &at(std::size_t idx) const;

   paren_stack_entry_t &top()
   {
      return(pse.back());
   }

   const paren_stack_entry_t &top() const
   {
      return(pse.back());
   }

   //! The entry idx places below the top; throws std::invalid_argument for 0 or >= size().
   paren_stack_entry_t &prev(std::size_t idx = 1);
   const paren_stack_entry_t &prev(std::size_t idx = 1) const;

   const paren_stack_entry_t &poped() const
   {
      return(last_poped);
   }

   void push(chunk_t *pc, const char *func, int line, brace_stage_e stage = brace_stage_e::NONE);
   void push(std::nullptr_t, brace_stage_e stage = brace_stage_e::NONE);
   void pop(const char *func, int line);

   using iterator               = std::vector<paren_stack_entry_t>::iterator;
   using const_iterator         = std::vector<paren_stack_entry_t>::const_iterator;
   using reverse_iterator       = std::vector<paren_stack_entry_t>::reverse_iterator;
   using const_reverse_iterator = std::vector<paren_stack_entry_t>::const_reverse_iterator;

   iterator begin()
   {
      return(pse.begin());
   }

   const_iterator begin() const
   {
      return(pse.begin());
   }

   iterator end()
   {
      return(pse.end());
   }

   const_iterator end() const
   {
      return(pse.end());
   }

   reverse_iterator rbegin()
   {
      return(pse.rbegin());
   }

   const_reverse_iterator rbegin() const
   {
      return(pse.rbegin());
   }

   reverse_iterator rend()
   {
      return(pse.rend());
   }

   const_reverse_iterator rend() const
   {
      return(pse.rend());
   }

   std::vector<paren_stack_entry_t> pse;
   paren_stack_entry_t              last_poped;
   std::size_t                      ref_no;
   std::size_t                      level;
   std::size_t                      brace_level;
   std::size_t                      open_sparens;
   std::size_t                      paren_count;
   c_token_t                        in_ifdef;
   std::size_t                      stmt_count;
   std::size_t                      expr_count;

   /**
    * Whether an entry below the top has type CT_FOR. The count of such
    * entries is kept by push and pop, so the question costs nothing however
    * deep the stack is; change_top_type keeps it right when the top's type
    * is rewritten.
    */
   bool for_below_top() const
   {
      return(for_entries > (pse.back().type == CT_FOR ? 1U : 0U));
   }

   //! Rewrites the type of the top entry.
   void change_top_type(c_token_t type);

   //! Room reserved by clear() so that ordinary nesting never reallocates.
   static constexpr std::size_t CONTAINER_INIT_SIZE = 16;

private:
   static paren_stack_entry_t gen_dummy();

   std::size_t for_entries = 0;   //!< entries of type CT_FOR on the stack
};

#endif /* PARSE_FRAME_H_INCLUDED */
