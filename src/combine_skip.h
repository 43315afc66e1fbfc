/**
 * @file combine_skip.h
 * Navigation helpers that step over syntactic groups: attributes,
 * __declspec(...), template argument lists, D align(...), bracket groups,
 * expressions and statements. None of them changes a chunk.
 *
 * Unless a function says otherwise, a null argument yields null and a chunk
 * that is not the construct the function looks for comes back unchanged.
 */
#ifndef COMBINE_SKIP_H_INCLUDED
#define COMBINE_SKIP_H_INCLUDED

#include "chunk_list.h"
#include "quorvel_types.h"


/**
 * Whether a walk from pc (towards either end, over every chunk) leaves the
 * bracket group pc stands in when it reaches tmp: tmp is of pc's own kind
 * (directive or not) and on a lower level, or pc is in a directive and tmp
 * is not. With stmt, a semicolon or a block brace on pc's level ends pc's
 * statement as well.
 */
bool leaves_group(const chunk_t *pc, const chunk_t *tmp, bool stmt);


/**
 * The nearest chunk on pc's level towards the tail (forward) or the head
 * for which is_wanted holds; null when the walk leaves pc's group (with
 * stmt: its statement) first. A bracket's partner carries its level and
 * everything between them lies deeper, so this finds a partner the way a
 * search of the whole list would, while a stray bracket costs a walk to
 * the end of its group instead of the end of the file.
 */
template<typename Pred>
chunk_t *find_on_level(chunk_t *pc, bool forward, bool stmt, Pred is_wanted)
{
   for (chunk_t *tmp = forward ? chunk_get_next(pc) : chunk_get_prev(pc);
        tmp != nullptr;
        tmp = forward ? chunk_get_next(tmp) : chunk_get_prev(tmp))
   {
      if (leaves_group(pc, tmp, stmt))
      {
         return(nullptr);
      }

      if (  tmp->level == pc->level
         && is_wanted(tmp))
      {
         return(tmp);
      }
   }
   return(nullptr);
}


/**
 * D 'align' prefix: from CT_ALIGN, the chunk after 'align(...)' (after the
 * ':' when one follows the ')'), or the chunk after a bare 'align'.
 */
chunk_t *skip_align(chunk_t *pc);

/**
 * From a CT_ANGLE_OPEN, the first code chunk after its CT_ANGLE_CLOSE; null
 * when either is missing.
 */
chunk_t *skip_template_next(chunk_t *pc);

/**
 * From a CT_ANGLE_CLOSE, the code chunk before its CT_ANGLE_OPEN; null when
 * that '<' does not exist.
 */
chunk_t *skip_template_prev(chunk_t *pc);

//! From '[' or '[]', the first chunk that is no square bracket.
chunk_t *skip_tsquare_next(chunk_t *pc);

/**
 * Steps over a run of attributes starting at pc: the ')' of the first
 * attribute with arguments, or the chunk after an attribute keyword
 * without them.
 */
chunk_t *skip_attribute(chunk_t *pc);

/**
 * The chunk after a run of attributes that ends with a parenthesised
 * argument list; pc itself in every other case.
 */
chunk_t *skip_attribute_next(chunk_t *pc);

/**
 * Walks back over attributes from an attribute's ')' or keyword: the first
 * chunk before them; null at the start of the list.
 */
chunk_t *skip_attribute_prev(chunk_t *pc);

//! From CT_DECLSPEC: the ')' of its argument list (null when unmatched), else the chunk after it.
chunk_t *skip_declspec(chunk_t *pc);

//! From CT_DECLSPEC: the chunk after '__declspec(...)'; pc itself in every other case.
chunk_t *skip_declspec_next(chunk_t *pc);

//! From the ')' of '__declspec(...)': the chunk before the keyword.
chunk_t *skip_declspec_prev(chunk_t *pc);

//! From '{', '(' or '[': the chunk after its match; null when unmatched.
chunk_t *skip_matching_brace_bracket_paren_next(chunk_t *pc);

//! From '}', ')' or ']': the chunk before its match; null when unmatched.
chunk_t *skip_to_chunk_before_matching_brace_bracket_paren_rev(chunk_t *pc);

//! The first chunk from pc on that is a semicolon or a brace; null at the end of the list.
chunk_t *skip_to_next_statement(chunk_t *pc);

//! The last chunk of the expression that holds pc.
chunk_t *skip_to_expression_end(chunk_t *pc);

//! The first chunk of the expression that holds pc.
chunk_t *skip_to_expression_start(chunk_t *pc);

//! The chunk that ends the expression holding pc (a comma, a semicolon, the bracket around it).
chunk_t *skip_expression(chunk_t *pc);

//! The chunk before the start of the expression holding pc.
chunk_t *skip_expression_rev(chunk_t *pc);

/**
 * From the colon that opens a base-type list ('class X : public A, B::C<T>'),
 * the chunk that ends the list; the colon itself when the list makes no sense.
 */
chunk_t *skip_parent_types(chunk_t *colon);

#endif /* COMBINE_SKIP_H_INCLUDED */
