/**
 * @file EnumStructUnionParser.cpp
 * Reads one enum, struct, union or class declaration and marks its parts.
 *
 * The parser first finds where the declaration ends, then walks it once at
 * the keyword's level and records its parts (template angles, body braces,
 * the colon before a base list or an enum base type, a where clause, the
 * top-level commas and '?' operators), and last decides what the words of
 * the declaration are.
 */
#include "EnumStructUnionParser.h"

#include "chunk_list.h"
#include "combine_fix_mark.h"
#include "combine_skip.h"
#include "combine_tools.h"
#include "flag_parens.h"
#include "lang_pawn.h"
#include "language_tools.h"
#include "logger.h"

#include <cstring>
#include <string>
#include <unordered_set>
#include <utility>


namespace
{

// ------------------------------------------------------------------------
// Navigation used throughout the parser

chunk_t *next_of(chunk_t *pc)
{
   return(chunk_get_next_ncnnl(pc, scope_e::ALL));
}


// Counterpart of next_of, but built on a different library call, so a step back need not undo a
// step forward exactly. Code that needs the previous chunk of a forward walk keeps it in a
// variable of its own, as parse() does.
chunk_t *prev_of(chunk_t *pc)
{
   return(chunk_get_prev_ncnnlni(pc, scope_e::ALL));
}


chunk_t *match_of(chunk_t *pc)
{
   return(chunk_skip_to_match(pc, scope_e::PREPROC));
}


chunk_t *match_rev_of(chunk_t *pc)
{
   return(chunk_skip_to_match_rev(pc, scope_e::PREPROC));
}


// ------------------------------------------------------------------------
// Position tests

//! pc is after the chunk after (or is it, with test_equal), by input position.
bool chunk_is_after(const chunk_t *pc, const chunk_t *after, bool test_equal = true)
{
   // Null is tested before equality, so two null pointers do not count as the same position even
   // with test_equal set. Callers can therefore pass the result of a walk that ran off the list.
   if (pc == nullptr)
   {
      return(false);
   }

   if (  test_equal
      && pc == after)
   {
      return(true);
   }

   if (after == nullptr)
   {
      return(false);
   }
   // Lines are compared first and columns decide within one line: 3:9 is after 3:5 and also after
   // 2:40. The comparison is strict, so two different chunks at one position are neither before
   // nor after each other.
   return(  after->orig_line < pc->orig_line
         || (  after->orig_line == pc->orig_line
            && after->orig_col < pc->orig_col));
}


//! pc is before the chunk before (or is it, with test_equal), by input position.
bool chunk_is_before(const chunk_t *pc, const chunk_t *before, bool test_equal = true)
{
   if (pc == nullptr)
   {
      return(false);
   }

   if (  test_equal
      && pc == before)
   {
      return(true);
   }

   if (before == nullptr)
   {
      return(false);
   }
   return(  pc->orig_line < before->orig_line
         || (  pc->orig_line == before->orig_line
            && pc->orig_col < before->orig_col));
}


//! pc lies between after and before; a null bound makes it false.
bool chunk_is_between(const chunk_t *pc, const chunk_t *after, const chunk_t *before, bool test_equal = true)
{
   if (  after == nullptr
      || before == nullptr)
   {
      return(false);
   }
   // Both ends count as inside by default. With test_equal false both are excluded, which
   // analyze_identifiers uses to keep the final ';' from being tried as the start of a declarator.
   return(  chunk_is_before(pc, before, test_equal)
         && chunk_is_after(pc, after, test_equal));
}


// ------------------------------------------------------------------------
// Macro names defined in the file

/**
 * The texts of the chunks that can name a macro of the file: the list head
 * when it lies in a directive, and every CT_MACRO chunk of a directive.
 * Collected once per chunk list, so that a lookup costs no walk of the file.
 */
struct macro_names_t
{
   // False means that names must be rebuilt before use. It is kept apart from names being empty,
   // because a file without macros gives an empty set that is a valid answer and must not trigger
   // a new walk on each lookup.
   bool                            collected = false;
   std::unordered_set<std::string> names;
};


// One cache in a function-local static, shared by all parser objects and living until the program
// ends. It does not notice a change of the chunk list, so forget_macro_names has to be called
// before another list is parsed, or lookups answer from the old one.
macro_names_t &macro_names()
{
   static macro_names_t cache;

   return(cache);
}


void collect_macro_names(macro_names_t &cache)
{
   cache.names.clear();

   chunk_t *head = chunk_get_head();

   if (chunk_is_preproc(head))
   {
      cache.names.insert(head->text());
   }

   for (chunk_t *pc = head; pc != nullptr; pc = pc->next)
   {
      if (  chunk_is_token(pc, CT_MACRO)
         && chunk_is_preproc(pc))
      {
         cache.names.insert(pc->text());
      }
   }
   cache.collected = true;
}


//! pc is a word in code that names a macro defined in the file (C and C++ only).
bool chunk_is_macro_reference(chunk_t *pc)
{
   // The cheap tests on language, token type and directive come first, so the first file-wide
   // collection is put off until a word in code really needs it. After that a lookup costs one
   // hash search.
   if (  (  language_is_set(LANG_CPP)
         || language_is_set(LANG_C))
      && chunk_is_token(pc, CT_WORD)
      && !chunk_is_preproc(pc))
   {
      macro_names_t &cache = macro_names();

      if (!cache.collected)
      {
         collect_macro_names(cache);
      }
      return(cache.names.count(pc->text()) > 0);
   }
   return(false);
}


// ------------------------------------------------------------------------
// Pattern matchers

bool chunk_is_pointer_reference_or_qualifier(chunk_t *pc)
{
   // Access specifiers are excluded because they can also be qualifiers: the 'public' of a base
   // list is no part of a pointer declarator, and mark_pointer_types must stop there on its way
   // back.
   return(  chunk_is_pointer_or_reference(pc)
         || (  chunk_is_token(pc, CT_QUALIFIER)
            && !chunk_is_cpp_inheritance_access_specifier(pc)));
}


//! prev and next, adjacent, continue a qualified name such as A::B<T>::C.
bool adj_tokens_match_qualified_identifier_pattern(chunk_t *prev, chunk_t *next)
{
   if (  prev == nullptr
      || next == nullptr)
   {
      return(false);
   }

   // The pairs describe what may follow what inside one name. Two words in a row are not among
   // them, so in 'EXPORT Name' the walk ends at EXPORT and the two count as separate names.
   switch (prev->type)
   {
   case CT_WORD:
   case CT_TYPE:
      return(  chunk_is_token(next, CT_DC_MEMBER)
            || chunk_is_token(next, CT_ANGLE_OPEN));

   case CT_DC_MEMBER:
      return(  chunk_is_token(next, CT_TYPE)
            || chunk_is_token(next, CT_WORD));

   // Whatever follows a matched '<' is accepted. This lets the backward walk leave an argument
   // list: started at T in A<T>, it steps to '<' and from there to A.
   case CT_ANGLE_OPEN:
      return(match_of(prev) != nullptr);

   case CT_ANGLE_CLOSE:
      return(chunk_is_token(next, CT_DC_MEMBER));

   default:
      return(false);
   }
}


//! prev and next, adjacent, continue one declarator.
bool adj_tokens_match_var_def_pattern(chunk_t *prev, chunk_t *next)
{
   if (  prev == nullptr
      || next == nullptr)
   {
      return(false);
   }
   const bool ptr_ref = chunk_is_pointer_or_reference(next);

   // The table is direction-neutral: match_variable_end asks about (pc, next) and
   // match_variable_start about (prev, pc). A new pair added here therefore widens both halves of
   // match_variable.
   switch (prev->type)
   {
   // A word followed by another word or by '*' is not accepted here, since the first word would be
   // a type that is not typed yet. match_variable_start allows that pair on its own, because going
   // backwards it marks the end of the search.
   case CT_WORD:
      return(  chunk_is_token(next, CT_ANGLE_OPEN)
            || chunk_is_token(next, CT_ASSIGN)
            || chunk_is_token(next, CT_BRACE_OPEN)
            || chunk_is_token(next, CT_DC_MEMBER)
            || chunk_is_token(next, CT_PAREN_OPEN)
            || chunk_is_token(next, CT_SQUARE_OPEN)
            || chunk_is_token(next, CT_TSQUARE));

   case CT_TYPE:
      return(  ptr_ref
            || chunk_is_token(next, CT_ANGLE_OPEN)
            || chunk_is_token(next, CT_DC_MEMBER)
            || chunk_is_token(next, CT_QUALIFIER)
            || chunk_is_token(next, CT_WORD));

   case CT_CARET:

      if (!language_is_set(LANG_CPP))
      {
         return(false);
      }
      // fall through

   case CT_PTR_TYPE:
   case CT_QUALIFIER:
   case CT_BRACE_CLOSE:
   case CT_STAR:
      return(  ptr_ref
            || chunk_is_token(next, CT_QUALIFIER)
            || chunk_is_token(next, CT_WORD));

   case CT_ANGLE_CLOSE:
      return(  ptr_ref
            || chunk_is_token(next, CT_DC_MEMBER)
            || chunk_is_token(next, CT_QUALIFIER)
            || chunk_is_token(next, CT_WORD));

   case CT_DC_MEMBER:
      return(  chunk_is_token(next, CT_TYPE)
            || chunk_is_token(next, CT_WORD));

   // After a comma a further declarator begins, which has no type of its own: in 'S *a, *b' the
   // comma is followed directly by '*' or by the name.
   case CT_COMMA:
      return(  ptr_ref
            || chunk_is_token(next, CT_WORD));

   case CT_BYREF:
      return(chunk_is_token(next, CT_WORD));

   case CT_SQUARE_CLOSE:
   case CT_TSQUARE:
      return(chunk_is_token(next, CT_ASSIGN));

   case CT_PAREN_OPEN:
   {
      chunk_t *close = match_of(prev);

      if (close != nullptr)
      {
         return(chunk_is_token(close, CT_PAREN_CLOSE));
      }
      return(chunk_is_token(next, CT_PAREN_CLOSE));
   }

   case CT_ANGLE_OPEN:
   case CT_BRACE_OPEN:
   case CT_SQUARE_OPEN:
      return(match_of(prev) != nullptr);

   default:
      return(false);
   }
}


// Gate for the two walks below. A chunk that fails it is handed back unchanged, so callers may
// pass a '*' or a ';' and compare the result with m_end. The template flag admits chunks inside an
// argument list, whatever their type.
bool may_be_qualified_name_part(chunk_t *pc)
{
   return(  pc != nullptr
         && (  pc->flags.test(PCF_IN_TEMPLATE)
            || chunk_is_token(pc, CT_DC_MEMBER)
            || chunk_is_token(pc, CT_TYPE)
            || chunk_is_token(pc, CT_WORD)));
}


//! The last chunk of the qualified name pc belongs to; null at an unmatched '<'.
chunk_t *skip_scope_resolution_and_nested_name_specifiers(chunk_t *pc)
{
   if (may_be_qualified_name_part(pc))
   {
      // Started at A in 'A::B<T>::C {' the walk goes A, '::', B, '<', jumps to '>', then '::' and
      // C. The pair (C, '{') does not match, so C is returned. For a plain 'B<T>' the result is
      // the '>', not the name.
      while (pc != nullptr)
      {
         if (chunk_is_token(pc, CT_ANGLE_OPEN))
         {
            pc = match_of(pc);

            if (pc == nullptr)
            {
               break;
            }
         }
         chunk_t *next = next_of(pc);

         if (!adj_tokens_match_qualified_identifier_pattern(pc, next))
         {
            break;
         }
         pc = next;
      }
   }
   return(pc);
}


//! The first chunk of the qualified name pc belongs to; null at an unmatched '>'.
chunk_t *skip_scope_resolution_and_nested_name_specifiers_rev(chunk_t *pc)
{
   if (may_be_qualified_name_part(pc))
   {
      // The mirror of the forward walk: from C in 'class A::B<T>::C' it goes back over '::' to
      // '>', jumps to the matching '<', and goes on over B and '::' to A. The keyword before A
      // matches no pair and ends the walk.
      while (pc != nullptr)
      {
         if (chunk_is_token(pc, CT_ANGLE_CLOSE))
         {
            pc = match_rev_of(pc);

            if (pc == nullptr)
            {
               break;
            }
         }
         chunk_t *prev = prev_of(pc);

         if (!adj_tokens_match_qualified_identifier_pattern(prev, pc))
         {
            break;
         }
         pc = prev;
      }
   }
   return(pc);
}


//! The first and last chunk of a qualified name (one with '::') around pc.
std::pair<chunk_t *, chunk_t *> match_qualified_identifier(chunk_t *pc)
{
   // Both walks start from the same pc, so any chunk of the name gives the same pair. The search
   // for '::' that follows is what separates A::B from a plain B or B<T>, for which the result is
   // a pair of nulls.
   chunk_t *end   = skip_scope_resolution_and_nested_name_specifiers(pc);
   chunk_t *start = skip_scope_resolution_and_nested_name_specifiers_rev(pc);

   if (  end != nullptr
      && start != nullptr)
   {
      // the first '::' after start, looked for no further than end
      for (chunk_t *tmp = chunk_get_next(start); tmp != nullptr; tmp = chunk_get_next(tmp))
      {
         if (chunk_is_token(tmp, CT_DC_MEMBER))
         {
            if (chunk_is_between(tmp, start, end))
            {
               return(std::make_pair(start, end));
            }
            break;
         }

         if (tmp == end)
         {
            break;
         }
      }
   }
   return(std::make_pair(nullptr, nullptr));
}


// The callers test the chunk after the current one with this, so a declarator's end is its last
// own chunk and the separator is left for them to step over. The closing function paren is there
// for a declaration used as the last parameter.
bool ends_declarator(chunk_t *pc)
{
   // a bit-field width ends its declarator as well: 'enum Color c : 2;'
   return(  chunk_is_token(pc, CT_COMMA)
         || chunk_is_token(pc, CT_BIT_COLON)
         || chunk_is_token(pc, CT_FPAREN_CLOSE)
         || chunk_is_semicolon(pc));
}


//! Forward half of a declarator match: (identifier, end).
std::pair<chunk_t *, chunk_t *> match_variable_end(chunk_t *pc, std::size_t level)
{
   // Traced on '*a[3] = x;' from the '*': the name a is noted, '[' jumps to ']', the initialiser
   // is stepped over to x, and the ';' after it ends the search with (a, x). The end thus includes
   // the initialiser.
   chunk_t *identifier = nullptr;

   while (pc != nullptr)
   {
      chunk_t *skipped = nullptr;

      if (chunk_is_token(pc, CT_ASSIGN))
      {
         // the initialiser is stepped over; its last chunk is no identifier
         pc      = skip_to_expression_end(pc);
         skipped = pc;
      }

      // Chunks nested deeper than the declaration belong to brackets or an initialiser, and their
      // words must not be taken for the declared name.
      while (  pc != nullptr
            && pc->level > level)
      {
         pc = next_of(pc);
      }

      if (  chunk_is_token(pc, CT_ANGLE_OPEN)
         || chunk_is_token(pc, CT_BRACE_OPEN)
         || chunk_is_paren_open(pc)
         || chunk_is_token(pc, CT_SQUARE_OPEN))
      {
         pc = match_of(pc);
      }

      if (pc == nullptr)
      {
         break;
      }
      chunk_t *next = next_of(pc);

      if (  !ends_declarator(next)
         && !adj_tokens_match_var_def_pattern(pc, next))
      {
         break;
      }

      // A later word replaces an earlier one, so the last word before the separator is the name.
      // In 'A::b' first A and then b is noted, and b is the result.
      if (  chunk_is_token(pc, CT_WORD)
         && pc != skipped)
      {
         identifier = pc;
      }

      // The identifier returned here can still be null when the walk met no word. match_variable
      // then falls back on the one found by the backward half.
      if (ends_declarator(next))
      {
         return(std::make_pair(identifier, pc));
      }
      pc = next;
   }
   return(std::make_pair(nullptr, nullptr));
}


//! Backward half of a declarator match: (start, identifier).
std::pair<chunk_t *, chunk_t *> match_variable_start(chunk_t *pc, std::size_t level)
{
   // Traced on 'S *a' from a: a is noted as the name, '*' is stepped over, and the word S before
   // it ends the search with ('*', a). The start is thus the first chunk after the type, and the
   // type is not part of it.
   chunk_t *identifier = nullptr;

   while (pc != nullptr)
   {
      while (  pc != nullptr
            && pc->level > level)
      {
         pc = prev_of(pc);
      }

      if (  chunk_is_token(pc, CT_ANGLE_CLOSE)
         || chunk_is_token(pc, CT_BRACE_CLOSE)
         || chunk_is_paren_close(pc)
         || chunk_is_token(pc, CT_SQUARE_CLOSE))
      {
         pc = match_rev_of(pc);
      }

      if (pc == nullptr)
      {
         break;
      }
      chunk_t *prev = prev_of(pc);

      // The shared table rejects a word before '*' or before another word. Both are accepted here
      // because S in 'S *a' or 'S a' is still a CT_WORD: try_find_end_chunk has reset the types of
      // the declaration's words.
      if (  !adj_tokens_match_var_def_pattern(prev, pc)
         && !(  chunk_is_token(prev, CT_WORD)
             && (  chunk_is_pointer_or_reference(pc)
                || chunk_is_token(pc, CT_WORD))))
      {
         break;
      }

      // The first word met going back is kept, which is the one nearest to pc; words further to
      // the left belong to the type or to a qualifying scope.
      if (  identifier == nullptr
         && chunk_is_token(pc, CT_WORD))
      {
         identifier = pc;
      }

      // One of these before pc means the declarator starts at pc. A '}' is the end of a body, as
      // in 'struct { } a', and a ',' separates it from the declarator before.
      if (  chunk_is_token(prev, CT_ANGLE_CLOSE)
         || chunk_is_token(prev, CT_BRACE_CLOSE)
         || chunk_is_token(prev, CT_COMMA)
         || chunk_is_token(prev, CT_TYPE)
         || chunk_is_token(prev, CT_WORD))
      {
         return(std::make_pair(pc, identifier));
      }
      pc = prev;
   }
   return(std::make_pair(nullptr, nullptr));
}


// In 'S *a = 1' start is '*', identifier is a and end is 1. The end can be null while the other
// two are set, when the backward half alone matched, so callers test all three before they mark a
// variable.
struct declarator_t
{
   chunk_t *start      = nullptr;
   chunk_t *identifier = nullptr;
   chunk_t *end        = nullptr;
};


//! A whole declarator around pc, or all null.
declarator_t match_variable(chunk_t *pc, std::size_t level)
{
   const auto fwd = match_variable_end(pc, level);
   const auto bwd = match_variable_start(pc, level);

   declarator_t res;
   chunk_t      *identifier = (fwd.first != nullptr) ? fwd.first : bwd.second;

   // A start and a name are required in every case. If the forward half failed, the name must
   // stand directly behind a word, as in 'S a'; otherwise the backward match alone is too weak and
   // the result stays all null.
   if (  bwd.first != nullptr
      && identifier != nullptr
      && (  fwd.second != nullptr
         || chunk_is_token(prev_of(identifier), CT_WORD)))
   {
      res.start      = bwd.first;
      res.identifier = identifier;
      res.end        = fwd.second;
   }
   return(res);
}


/**
 * Whether the paren close before a '{' ends the parameter list of a
 * function whose name follows type material, as in 'struct S *f(void) {'
 * (not 'struct S () {', where the word before '(' is the type name).
 */
bool is_function_definition_body(chunk_t *paren_close)
{
   chunk_t *paren_open = match_rev_of(paren_close);
   chunk_t *name       = prev_of(paren_open);

   if (  paren_open == nullptr
      || !chunk_is_token(name, CT_WORD)
      || name->level != paren_open->level)
   {
      return(false);
   }
   chunk_t *before = prev_of(name);

   // The chunk before the name decides. In 'struct S *f(void) {' it is '*' and in 'struct S
   // f(void) {' it is the word S, so both are functions; in 'struct S () {' it is the keyword,
   // which matches none of these.
   return(  chunk_is_ptr_operator(before)
         || chunk_is_token(before, CT_PTR_TYPE)
         || chunk_is_token(before, CT_WORD)
         || chunk_is_token(before, CT_TYPE));
}


// func and line come from the caller, so the log names the place where the problem was found and
// not this helper. pc is read without a test and must not be null.
void warn_at(const char *func, int line, const char *what, const chunk_t *pc)
{
   LOG_FMT(LWARN, "%s(%d): %s at orig_line is %u, orig_col is %u\n",
           func, line, what, pc->orig_line, pc->orig_col);
}

} // namespace


// ------------------------------------------------------------------------
// Recorded parts

void EnumStructUnionParser::forget_macro_names()
{
   // Clearing the flag is what forces the next chunk_is_macro_reference to collect again. Emptying
   // the set alone would make every lookup fail from then on.
   macro_names_t &cache = macro_names();

   cache.collected = false;
   cache.names.clear();
}


// Parts that occur once are stored under index 0, and the numbered commas and '?' operators begin
// at 0 too, so this also gives the first of those. The lookup uses find because an inserted empty
// key would make inheritance_detected and enum_base_detected report a part that is not there.
chunk_t *EnumStructUnionParser::get_part(c_token_t key) const
{
   auto it = m_chunk_map.find(key);

   if (it != m_chunk_map.end())
   {
      auto entry = it->second.find(0);

      if (entry != it->second.end())
      {
         return(entry->second);
      }
   }
   return(nullptr);
}


chunk_t *EnumStructUnionParser::get_body_start() const
{
   return(get_part(CT_BRACE_OPEN));
}


chunk_t *EnumStructUnionParser::get_body_end() const
{
   return(get_part(CT_BRACE_CLOSE));
}


chunk_t *EnumStructUnionParser::get_template_start() const
{
   return(get_part(CT_ANGLE_OPEN));
}


chunk_t *EnumStructUnionParser::get_template_end() const
{
   return(get_part(CT_ANGLE_CLOSE));
}


chunk_t *EnumStructUnionParser::get_inheritance_start() const
{
   return(get_part(CT_COLON));
}


// The map key keeps an enum's colon apart from a base-list colon, which is stored under CT_COLON.
// The getters rely on the key, so a later change of the chunk's own type does not lose the part.
chunk_t *EnumStructUnionParser::get_enum_base_start() const
{
   return(get_part(CT_BIT_COLON));
}


chunk_t *EnumStructUnionParser::get_where_start() const
{
   return(get_part(CT_WHERE));
}


chunk_t *EnumStructUnionParser::get_first_top_level_comma() const
{
   return(get_part(CT_COMMA));
}


chunk_t *EnumStructUnionParser::next_brace_of_declaration(chunk_t *from) const
{
   // The declaration ends at m_end: a '{' beyond it belongs to other code,
   // so the search stops there instead of running on through the file.
   if (  from == nullptr
      || m_start == nullptr
      || m_end == nullptr)
   {
      return(nullptr);
   }

   for (chunk_t *pc = chunk_get_next(from); pc != nullptr; pc = chunk_get_next(pc))
   {
      // The brace test stands before the m_end test, so m_end itself is still looked at. Braces
      // nested deeper than the keyword are passed over, as they cannot open the body.
      if (  chunk_is_token(pc, CT_BRACE_OPEN)
         && pc->level == m_start->level)
      {
         return(pc);
      }

      if (pc == m_end)
      {
         break;
      }
   }
   return(nullptr);
}


chunk_t *EnumStructUnionParser::get_inheritance_end() const
{
   chunk_t *start = get_inheritance_start();

   if (start == nullptr)
   {
      return(nullptr);
   }
   // While the walk is still inside the base list its '{' is not recorded yet, so the end has to
   // be searched for. Without this, a comma or '<' between the colon and the body would not be
   // recognised as part of the list. A declaration without a '{' gives null.
   chunk_t *body_start = get_body_start();

   if (body_start != nullptr)
   {
      return(body_start);
   }
   return(next_brace_of_declaration(start));
}


chunk_t *EnumStructUnionParser::get_where_end() const
{
   chunk_t *start = get_where_start();

   if (start == nullptr)
   {
      return(nullptr);
   }
   chunk_t *body_start = get_body_start();

   if (body_start != nullptr)
   {
      return(body_start);
   }
   return(next_brace_of_declaration(start));
}


// Returns a copy, so changing the result does not touch the recorded parts. The keys count from 0
// in source order, and the map is empty when no comma was recorded.
std::map<std::size_t, chunk_t *> EnumStructUnionParser::get_top_level_commas() const
{
   auto it = m_chunk_map.find(CT_COMMA);

   return(it != m_chunk_map.end() ? it->second : std::map<std::size_t, chunk_t *>());
}


std::map<std::size_t, chunk_t *> EnumStructUnionParser::get_question_operators() const
{
   auto it = m_chunk_map.find(CT_QUESTION);

   return(it != m_chunk_map.end() ? it->second : std::map<std::size_t, chunk_t *>());
}


bool EnumStructUnionParser::body_detected() const
{
   return(  get_body_start() != nullptr
         && get_body_end() != nullptr);
}


bool EnumStructUnionParser::template_detected() const
{
   return(  get_template_start() != nullptr
         && get_template_end() != nullptr);
}


// Needs the end as well as the start. A where clause in a declaration without a '{' is therefore
// not detected, even after set_where_start has recorded it.
bool EnumStructUnionParser::where_clause_detected() const
{
   return(  get_where_start() != nullptr
         && get_where_end() != nullptr);
}


bool EnumStructUnionParser::comma_separated_values_detected() const
{
   return(get_first_top_level_comma() != nullptr);
}


// Testing the key is enough, because set_enum_base_start creates it together with its chunk. The
// same holds for inheritance_detected below.
bool EnumStructUnionParser::enum_base_detected() const
{
   return(m_chunk_map.count(CT_BIT_COLON) > 0);
}


bool EnumStructUnionParser::inheritance_detected() const
{
   return(m_chunk_map.count(CT_COLON) > 0);
}


bool EnumStructUnionParser::type_identified() const
{
   return(m_type != nullptr);
}


bool EnumStructUnionParser::parse_error_detected() const
{
   return(m_parse_error);
}


void EnumStructUnionParser::parse_error_detected(bool status)
{
   m_parse_error = status;
}


bool EnumStructUnionParser::is_within_conditional(chunk_t *pc) const
{
   auto it = m_chunk_map.find(CT_QUESTION);

   if (it != m_chunk_map.end())
   {
      for (const auto &entry : it->second)
      {
         // Each '?' covers the span from the start of its expression to its end. In 'a ? b : c'
         // the colon lies inside that span, which is how parse_colon tells it from a base-list
         // colon. It works because the walk reaches and records the '?' before its colon.
         chunk_t *question = entry.second;

         if (chunk_is_between(pc,
                              skip_to_expression_start(question),
                              skip_to_expression_end(question)))
         {
            return(true);
         }
      }
   }
   return(false);
}


bool EnumStructUnionParser::is_within_inheritance_list(chunk_t *pc) const
{
   // Chunks that mark_base_classes has already flagged are answered at once. Before that marking,
   // position decides, and both the colon and the body's '{' count as inside.
   if (  pc != nullptr
      && pc->flags.test(PCF_IN_CLASS_BASE))
   {
      return(true);
   }
   chunk_t *start = get_inheritance_start();

   if (start == nullptr)
   {
      return(false);
   }
   chunk_t *end = get_inheritance_end();

   return(  end != nullptr
         && chunk_is_between(pc, start, end));
}


bool EnumStructUnionParser::is_within_where_clause(chunk_t *pc) const
{
   if (  pc != nullptr
      && pc->flags.test(PCF_IN_WHERE_SPEC))
   {
      return(true);
   }
   chunk_t *start = get_where_start();

   if (start == nullptr)
   {
      return(false);
   }
   chunk_t *end = get_where_end();

   return(  end != nullptr
         && chunk_is_between(pc, start, end));
}


void EnumStructUnionParser::record_question_operator(chunk_t *pc)
{
   if (chunk_is_token(pc, CT_QUESTION))
   {
      auto &questions = m_chunk_map[CT_QUESTION];

      // The size before insertion is the key: the first operator gets 0, the second 1. Recording
      // in walk order therefore keeps the keys in source order.
      questions.emplace(questions.size(), pc);
   }
}


void EnumStructUnionParser::record_top_level_comma(chunk_t *pc)
{
   // Only commas that separate declarators may be kept, because parse_braces takes a '{' behind
   // the first recorded comma for an initialiser. If the comma of 'class C : A, B {' were
   // recorded, the class body would not be recognised as one.
   if (  pc != nullptr
      && m_start != nullptr
      && pc->level == m_start->level
      && !is_within_conditional(pc)
      && !is_within_inheritance_list(pc))
   {
      auto &commas = m_chunk_map[CT_COMMA];

      commas.emplace(commas.size(), pc);
   }
}


// This and the setters below ignore a null chunk or one of the wrong kind without a message. The
// map then gains no key, so the matching getter and detection test still report nothing.
void EnumStructUnionParser::set_body_start(chunk_t *pc)
{
   if (chunk_is_token(pc, CT_BRACE_OPEN))
   {
      m_chunk_map[CT_BRACE_OPEN][0] = pc;
   }
}


void EnumStructUnionParser::set_body_end(chunk_t *pc)
{
   if (chunk_is_token(pc, CT_BRACE_CLOSE))
   {
      m_chunk_map[CT_BRACE_CLOSE][0] = pc;
   }
}


void EnumStructUnionParser::set_template_start(chunk_t *pc)
{
   if (chunk_is_token(pc, CT_ANGLE_OPEN))
   {
      m_chunk_map[CT_ANGLE_OPEN][0] = pc;
   }
}


void EnumStructUnionParser::set_template_end(chunk_t *pc)
{
   if (chunk_is_token(pc, CT_ANGLE_CLOSE))
   {
      m_chunk_map[CT_ANGLE_CLOSE][0] = pc;
   }
}


void EnumStructUnionParser::set_inheritance_start(chunk_t *pc)
{
   // The test wants a colon, so a caller records first and retypes afterwards: parse_colon calls
   // mark_class_colon, which makes the chunk a CT_CLASS_COLON, after this.
   if (chunk_is_colon(pc))
   {
      m_chunk_map[CT_COLON][0] = pc;
   }
}


void EnumStructUnionParser::set_enum_base_start(chunk_t *pc)
{
   if (chunk_is_colon(pc))
   {
      m_chunk_map[CT_BIT_COLON][0] = pc;
   }
}


void EnumStructUnionParser::set_where_start(chunk_t *pc)
{
   if (chunk_is_token(pc, CT_WHERE))
   {
      m_chunk_map[CT_WHERE][0] = pc;
   }
}


// ------------------------------------------------------------------------
// The end of the declaration

void EnumStructUnionParser::initialize(chunk_t *start)
{
   // Everything left from an earlier declaration is dropped, so one parser object can be used
   // again. m_start has to be set before the end search, which reads its level and flags, while
   // m_end stays null until the search has returned.
   m_parse_error = false;
   m_chunk_map.clear();
   m_start = start;
   m_type  = nullptr;
   m_end   = nullptr;
   m_end   = refine_end_chunk(try_find_end_chunk(start));
}


chunk_t *EnumStructUnionParser::try_find_end_chunk(chunk_t *pc)
{
   LOG_FUNC_ENTRY();

   do
   {
      // every word of the declaration at the keyword's level is marked afresh
      if (  chunk_is_token(pc, CT_TYPE)
         || chunk_is_token(pc, CT_WORD))
      {
         // Types given by earlier passes would hide names from the later steps:
         // try_pre_identify_type accepts a CT_WORD as the type name, and the identifier search in
         // match_variable looks for CT_WORD too.
         set_chunk_type(pc, CT_WORD);
         set_chunk_parent(pc, CT_NONE);
      }

      // Chunks nested deeper than the keyword are skipped, so words inside a body or a bracket
      // keep their types. Running off the list ends both loops, since is_potential_end_chunk
      // accepts null.
      do
      {
         pc = chunk_get_next_ncnnl(pc, scope_e::PREPROC);
      } while (  pc != nullptr
              && pc->level > m_start->level);
   } while (!is_potential_end_chunk(pc));

   return(refine_end_chunk(pc));
}


bool EnumStructUnionParser::is_potential_end_chunk(chunk_t *pc) const
{
   // Null has to be answered first, as the tests below read pc's level and flags.
   if (  pc == nullptr
      || m_parse_error)
   {
      return(true);
   }
   const std::size_t level = m_start->level;

   // In 'struct S { int a; } x;' the search stops at the '}', which has the keyword's level; the
   // ';' inside the body is deeper and was skipped. refine_end_chunk then moves the end on over x
   // to the last ';'.
   if (  (  chunk_is_semicolon(pc)
         || chunk_is_token(pc, CT_BRACE_CLOSE))
      && pc->level == level)
   {
      return(true);
   }

   // A ')' at a lower level closes a paren that was open before the keyword, as in 'sizeof(struct
   // S)'. A paren opened inside the declaration does not come back below its level.
   if (  chunk_is_token(pc, CT_PAREN_CLOSE)
      && pc->level < level)
   {
      return(true);
   }

   // Entering or leaving a function definition or a directive ends the declaration. A keyword in a
   // #define thus does not take in the code that follows the directive.
   if (  pc->flags.test(PCF_IN_FCN_DEF) != m_start->flags.test(PCF_IN_FCN_DEF)
      || pc->flags.test(PCF_IN_PREPROC) != m_start->flags.test(PCF_IN_PREPROC))
   {
      return(true);
   }

   // In 'template<class T> void f();' the keyword stands inside the angles. The first chunk
   // outside them has a lower nesting and ends the declaration of T.
   if (get_cpp_template_angle_nest_level(pc) < get_cpp_template_angle_nest_level(m_start))
   {
      return(true);
   }

   // In a call such as 'f(struct S, x)' the comma separates arguments, so it ends the declaration
   // where elsewhere it would lead to a further declarator. Both chunks must carry the call flag
   // for this.
   if (  pc->flags.test(PCF_IN_FCN_CALL)
      && m_start->flags.test(PCF_IN_FCN_CALL)
      && chunk_is_token(pc, CT_COMMA)
      && pc->level == level)
   {
      return(true);
   }

   // a struct declared in a parameter list ends at the parameter's end or default value
   if (  pc->flags.test(PCF_IN_FCN_DEF)
      && (  (  chunk_is_token(pc, CT_FPAREN_CLOSE)
            && pc->level < level)
         || (  (  chunk_is_token(pc, CT_ASSIGN)
               || chunk_is_token(pc, CT_COMMA))
            && pc->level == level)))
   {
      return(true);
   }
   return(false);
}


chunk_t *EnumStructUnionParser::refine_end_chunk(chunk_t *pc)
{
   if (  (  language_is_set(LANG_C)
         || language_is_set(LANG_CPP))
      && chunk_is_token(pc, CT_BRACE_CLOSE))
   {
      chunk_t *next = next_of(pc);

      // Traced on 'struct S { } a, b = 1;': a matches and the end moves to ','; the comma is
      // stepped over, b = 1 matches and the end moves to ';', which is returned. If nothing after
      // the '}' matches a declarator, the '}' itself stays the end.
      while (true)
      {
         if (chunk_is_semicolon(next))
         {
            return(next);
         }

         if (chunk_is_token(next, CT_COMMA))
         {
            next = next_of(next);
         }
         const declarator_t decl = match_variable(next, m_start->level);

         if (  decl.start == nullptr
            || decl.identifier == nullptr
            || decl.end == nullptr)
         {
            return(pc);
         }
         pc = next_of(decl.end);

         if (chunk_is_token(pc, CT_ASSIGN))
         {
            pc = skip_to_expression_end(pc);
         }
         next = pc;
      }
   }
   return(pc);
}


// ------------------------------------------------------------------------
// The walk

void EnumStructUnionParser::parse(chunk_t *start)
{
   LOG_FUNC_ENTRY();

   // A keyword inside a C cast, or no keyword at all, is left alone; the
   // test comes before the end search, which would un-type the words of the
   // cast that the cast rule has typed.
   if (  start == nullptr
      || get_chunk_parent_type(start) == CT_C_CAST
      || !chunk_is_class_enum_struct_union(start))
   {
      return;
   }
   initialize(start);
   chunk_t *prev = m_start;
   chunk_t *next = next_of(m_start);

   // Two enum keywords in a row, as in 'enum class E', form one declaration that may be entered at
   // either. From the first, the second is skipped; from the second, m_start moves back. The later
   // steps thus see the same start.
   if (chunk_is_enum(next))
   {
      prev = next;
      next = next_of(next);
   }
   else if (chunk_is_enum(m_start))
   {
      chunk_t *before = prev_of(m_start);

      if (chunk_is_enum(before))
      {
         m_start = before;
      }
   }

   // A null m_end makes this test false at once, so a declaration without an end has no parts
   // recorded. The identifier steps after the loop still run and handle the null bound themselves.
   while (chunk_is_between(next, m_start, m_end))
   {
      next = skip_attribute(next);
      next = skip_declspec(next);

      // An initialiser is stepped over as a whole, so that a '?', ':' or ',' in it at the
      // keyword's level is not recorded as a part of the declaration.
      if (chunk_is_token(next, CT_ASSIGN))
      {
         next = skip_to_expression_end(next);
      }

      if (next == nullptr)
      {
         break;
      }

      // The first complete pair of angles wins. Later ones, such as those in a declarator, fall
      // through this chain and change nothing that is recorded.
      if (  chunk_is_token(next, CT_ANGLE_OPEN)
         && !template_detected())
      {
         next = parse_angles(next);
      }
      else if (  chunk_is_token(next, CT_BRACE_OPEN)
              && !body_detected())
      {
         next = parse_braces(next);
      }
      else if (chunk_is_colon(next))
      {
         parse_colon(next);
      }
      else if (chunk_is_token(next, CT_COMMA))
      {
         record_top_level_comma(next);
      }
      else if (chunk_is_token(next, CT_DC_MEMBER))
      {
         next = parse_double_colon(next);
      }
      else if (  chunk_is_paren_open(next)
              && (  language_is_set(LANG_D)
                 || (  language_is_set(LANG_PAWN)
                    && chunk_is_enum(m_start))))
      {
         set_paren_parent(next, m_start->type);

         // In 'struct S(T)' the parens hold template parameters, so they receive the marks that
         // angles get in C++. The word before '(' is required; without it the parens get just
         // their parent type. In both cases the walk goes on at the matching ')'.
         if (  language_is_set(LANG_D)
            && chunk_is_token(prev, CT_WORD))
         {
            mark_template(next);
         }
         next = chunk_skip_to_match(next, scope_e::PREPROC);
      }
      else if (  chunk_is_token(next, CT_QUALIFIER)
              && language_is_set(LANG_JAVA)
              && std::string(next->text()).compare(0, 10, "implements") == 0)
      {
         mark_base_classes(next);
      }
      else if (chunk_is_token(next, CT_QUESTION))
      {
         record_question_operator(next);
      }
      else if (  chunk_is_token(next, CT_WHERE)
              && !where_clause_detected())
      {
         mark_where_clause(next);
      }
      // prev holds the last chunk handled, and after the loop it is the one that ended the walk. A
      // final ';' is found through it below.
      prev = next;

      // The contents of brackets are passed over by level. This also covers a part whose parser
      // returned the opening chunk, so an unrecognised '{' does not lead the walk into its
      // contents.
      do
      {
         next = next_of(next);
      } while (  next != nullptr
              && next->level > m_start->level);
   }
   // The order matters: analyze_identifiers looks up the parts recorded by the walk and flags the
   // variables, and mark_extracorporeal_lvalues then depends on those flags.
   analyze_identifiers();
   mark_extracorporeal_lvalues();

   // A ';' in the header of a for loop separates the loop's clauses and keeps its parent. A ';' at
   // another level belongs to other code and is left alone too.
   if (  chunk_is_semicolon(prev)
      && prev->level == m_start->level
      && !prev->flags.test(PCF_IN_FOR))
   {
      set_chunk_parent(prev, m_start->type);
   }
}


chunk_t *EnumStructUnionParser::parse_angles(chunk_t *angle_open)
{
   LOG_FUNC_ENTRY();

   // template arguments of base classes are left to the base-class marking
   if (is_within_inheritance_list(angle_open))
   {
      return(angle_open);
   }
   chunk_t *angle_close = match_of(angle_open);

   if (angle_close == nullptr)
   {
      parse_error_detected(true);
      warn_at(__func__, __LINE__, "Unmatched '<'", angle_open);
      return(angle_open);
   }

   // class A<T>::B: the angles belong to the qualified name
   if (chunk_is_token(next_of(angle_close), CT_DC_MEMBER))
   {
      return(angle_close);
   }
   // Recorded before the word test, so after the failure below there is a start without an end.
   // template_detected needs both and stays false, and try_pre_identify_type does not rely on the
   // angles.
   set_template_start(angle_open);

   if (!chunk_is_token(prev_of(angle_open), CT_WORD))
   {
      parse_error_detected(true);
      warn_at(__func__, __LINE__, "Identifier missing before '<'", angle_open);
   }
   else
   {
      set_template_end(angle_close);
      mark_template(angle_open);
   }
   return(angle_close);
}


// The return value says whether the brace was taken as the body: the '}' if so, which lets the
// walk resume behind it, and the '{' if not.
chunk_t *EnumStructUnionParser::parse_braces(chunk_t *brace_open)
{
   LOG_FUNC_ENTRY();

   chunk_t *brace_close = match_of(brace_open);

   if (brace_close == nullptr)
   {
      return(brace_open);
   }
   chunk_t *comma = get_first_top_level_comma();

   // an initialiser of a later declarator, as in 'struct S a, b = {1};';
   // a Java class declares no variables, its commas list names ('permits A, B {')
   if (  comma != nullptr
      && !language_is_set(LANG_JAVA)
      && !chunk_is_before(brace_open, comma))
   {
      return(brace_open);
   }
   // Both ends are recorded before mark_braces runs, because mark_base_classes, called from there,
   // asks is_within_where_clause, which looks up the body start as its end.
   set_body_end(brace_close);
   set_body_start(brace_open);

   chunk_t *prev = prev_of(brace_open);

   // A ')' before '{' normally means a parameter list. It is harmless when it belongs to an enum
   // base or a base list, as in 'enum E : decltype(x) {', where it lies between the colon and the
   // brace. A null colon makes these range tests false.
   if (  language_is_set(LANG_D)
      || language_is_set(LANG_PAWN)
      || !chunk_is_paren_close(prev)
      || chunk_is_between(prev, get_enum_base_start(), brace_open)
      || chunk_is_between(prev, get_inheritance_start(), brace_open))
   {
      mark_braces(brace_open);

      if (  language_is_set(LANG_D)
         && chunk_is_enum(m_start))
      {
         pawn_add_vsemi_after(brace_close);
      }
      return(brace_close);
   }

   if (is_function_definition_body(prev))
   {
      // 'struct S *f(void) { ... }': the keyword names the return type of
      // a function definition, whose body is no body of the declaration;
      // valid code, so no warning.
      return(brace_open);
   }
   warn_at(__func__, __LINE__, "Parsing error precedes start of body '{'", brace_open);
   parse_error_detected(true);
   return(brace_open);
}


void EnumStructUnionParser::parse_colon(chunk_t *colon)
{
   LOG_FUNC_ENTRY();

   if (chunk_is_token(m_start, CT_UNION))
   {
      warn_at(__func__, __LINE__, "Colon follows union declaration", colon);
      parse_error_detected(true);
   }
   else if (is_within_conditional(colon))
   {
      // The conditional and the where test stand before the base-list test because that one takes
      // the first colon it is offered. In 'class C where T : IFoo {' the colon would otherwise be
      // recorded as the start of a base list.
      mark_conditional_colon(colon);
   }
   else if (is_within_where_clause(colon))
   {
      mark_where_colon(colon);
   }
   else if (!inheritance_detected())
   {
      // A class or struct colon that passes the earlier tests opens the base list, and it does so
      // once. With it recorded, any later colon fails inheritance_detected and is left as it is.
      if (chunk_is_class_or_struct(m_start))
      {
         set_inheritance_start(colon);
         mark_class_colon(colon);
      }
      else if (chunk_is_enum(m_start))
      {
         if (is_bit_field_colon(colon))
         {
            // 'enum Color c : 2;' in a struct body: a bit field, no enum base
            set_chunk_type(colon, CT_BIT_COLON);
         }
         else
         {
            set_enum_base_start(colon);
            mark_enum_integral_type(colon);
         }
      }
   }
}


bool EnumStructUnionParser::is_bit_field_colon(chunk_t *colon) const
{
   // An enum base follows the keyword or the enum's (qualified) name at
   // once; a colon after a declarator gives a bit field its width.
   chunk_t *pc = next_of(m_start);

   if (chunk_is_enum(pc))
   {
      pc = next_of(pc);
   }
   pc = skip_attribute_next(pc);

   // In 'enum : int {' the colon follows the keyword directly. There is no name and so no
   // declarator, which makes the colon an enum base.
   if (  pc == colon
      || (  !chunk_is_token(pc, CT_WORD)
         && !chunk_is_token(pc, CT_TYPE)))
   {
      return(false);
   }
   chunk_t *name_end = skip_scope_resolution_and_nested_name_specifiers(pc);

   // For 'enum Color : int' the chunk after the name is the colon, so the result is false. For
   // 'enum Color c : 2' it is c, so the colon gives a width. A qualified name is stepped over as a
   // whole first, so 'enum A::B : int' also counts as a base.
   return(  name_end != nullptr
         && next_of(name_end) != colon);
}


chunk_t *EnumStructUnionParser::parse_double_colon(chunk_t *double_colon)
{
   LOG_FUNC_ENTRY();

   if (  language_is_set(LANG_CPP)
      && chunk_is_token(double_colon, CT_DC_MEMBER))
   {
      // The whole qualified name is marked in one go and then jumped over. Angles inside it do not
      // reach parse_angles, which would take them for the template angles of the declared type.
      mark_nested_name_specifiers(double_colon);
      return(skip_scope_resolution_and_nested_name_specifiers(double_colon));
   }
   return(double_colon);
}


// ------------------------------------------------------------------------
// Identifier analysis

void EnumStructUnionParser::analyze_identifiers()
{
   LOG_FUNC_ENTRY();

   chunk_t     *template_end      = get_template_end();
   chunk_t     *body_end          = get_body_end();
   chunk_t     *body_start        = get_body_start();
   chunk_t     *inheritance_start = get_inheritance_start();
   pcf_flags_t flags              = PCF_VAR_DEF | PCF_VAR_1ST;

   // Variables can stand only behind the body, if there is one: in 'struct S { int a; } x;' the
   // search begins at the '}' and the members are left out. Without a body it begins at the
   // keyword.
   chunk_t *pc = (body_end != nullptr) ? body_end : m_start;

   // The call comes first in the condition so that it runs in every case. It sets m_type, which
   // the steps below need even when a body exists and the rest of the condition is false.
   if (  try_pre_identify_type()
      && body_end == nullptr
      && template_end != nullptr)
   {
      pc = template_end;
   }

   // nothing to analyse
   if (  m_end != nullptr
      && next_of(pc) == m_end)
   {
      pc = next_of(m_end);
   }

   if (  type_identified()
      || chunk_is_class_enum_struct_union(pc)
      || pc == m_end)
   {
      pc = next_of(pc);
   }

   if (body_end != nullptr)
   {
      flags |= PCF_VAR_INLINE;
   }
   else if (!type_identified())
   {
      chunk_t *before;

      // Attributes and declspecs can follow each other in any order. The loop repeats both skips
      // until a round moves nothing, so one kind in front of the other does not stop it early.
      do
      {
         before = pc;
         pc     = skip_attribute_next(pc);
         pc     = skip_declspec_next(pc);
      } while (pc != before);
   }

   while (chunk_is_between(pc, m_start, m_end, false))
   {
      const declarator_t decl = match_variable(pc, m_start->level);

      if (  decl.start != nullptr
         && decl.identifier != nullptr
         && decl.end != nullptr)
      {
         mark_variable(decl.identifier, flags);
         // The first variable carries PCF_VAR_1ST and the rest do not. The bit also serves as a
         // memory: if it is still set after the loop, no variable was found, and the end of this
         // method depends on that.
         flags &= ~PCF_VAR_1ST;
      }

      if (decl.end != nullptr)
      {
         pc = decl.end;
      }
      pc = next_of(pc);

      if (chunk_is_token(pc, CT_ASSIGN))
      {
         pc = skip_to_expression_end(pc);
      }

      // pc is on the separator after a declarator, and one step leads to the next one: for 'a, b;'
      // from ',' to b. Commas in parameter lists, calls, template arguments or the base list
      // separate something else and are not stepped over here.
      if (  chunk_is_semicolon(pc)
         || (  chunk_is_token(pc, CT_COMMA)
            && !pc->flags.test_any(PCF_IN_FCN_DEF | PCF_IN_FCN_CALL | PCF_IN_TEMPLATE)
            && !chunk_is_between(pc, inheritance_start, body_start)))
      {
         pc = next_of(pc);
      }
   }
   // Runs after the variables are flagged, since it takes the last name in front of the first
   // flagged chunk for the type. The macro-call and constructor steps in turn need the m_type it
   // may set.
   try_post_identify_type();
   try_post_identify_macro_calls();

   if (  chunk_is_token(m_start, CT_CLASS)
      || (  chunk_is_token(m_start, CT_STRUCT)
         && !language_is_set(LANG_C)))
   {
      mark_constructors();
   }

   // With a variable found, the type is marked as a variable's type. With none and no body, as in
   // 'struct S;', the chunks from the keyword to the name are marked incomplete. A body without
   // variables gets neither mark.
   if (type_identified())
   {
      if (!flags.test(PCF_VAR_1ST))
      {
         chunk_flags_set(m_type, PCF_VAR_TYPE);
      }
      else if (!flags.test(PCF_VAR_INLINE))
      {
         // a forward declaration
         flag_series(m_start, m_type, PCF_INCOMPLETE);
      }
   }
}


// Looks for the chunk right behind the type name and then steps back once. The template '<' is
// preferred to a base colon and that to the body's '{', because the name stands before the
// earliest of them: in 'class A<T> : B {' it is the chunk before '<'.
bool EnumStructUnionParser::try_pre_identify_type()
{
   LOG_FUNC_ENTRY();

   chunk_t *pc = get_body_start();

   if (  language_is_set(LANG_PAWN)
      && chunk_is_enum(m_start))
   {
      set_paren_parent(pc, m_start->type);
   }
   else if (template_detected())
   {
      pc = get_template_start();
   }
   else if (enum_base_detected())
   {
      pc = get_enum_base_start();
   }
   else if (inheritance_detected())
   {
      pc = get_inheritance_start();

      if (chunk_is_token(m_start, CT_UNION))
      {
         warn_at(__func__, __LINE__, "Bad union declaration detected", m_start);
         parse_error_detected(true);
         return(false);
      }
   }

   if (pc == nullptr)
   {
      // For 'struct S;' first is S and second is the ';', which equals m_end, so the step back
      // from there finds S. Stepping over whole qualified names makes 'struct A::S;' work the same
      // way.
      chunk_t *first  = skip_scope_resolution_and_nested_name_specifiers(next_of(m_start));
      chunk_t *second = skip_scope_resolution_and_nested_name_specifiers(next_of(first));

      if (  second != nullptr
         && second == m_end)
      {
         pc = m_end;
      }
      else if (  chunk_is_token(first, CT_WORD)
              && chunk_is_token(second, CT_WORD)
              && m_end != nullptr
              && second == prev_of(m_end))
      {
         // 'struct EXPORT_MACRO Name;' names Name, 'struct S x;' names S
         if (  chunk_is_macro_reference(first)
            || get_chunk_parent_type(m_start) == CT_TEMPLATE)
         {
            pc = m_end;
         }
         else
         {
            pc = second;
         }
      }
      else
      {
         // For forms such as 'struct S *p, q;' the first pointer directly behind a word marks the
         // end of the type, so pc becomes '*' and the name S. The search gives up at a top-level
         // ',' or '=', since a pointer behind it belongs to a later declarator.
         chunk_t *tmp = first;

         while (  chunk_is_between(tmp, m_start, m_end)
               && !chunk_is_semicolon(tmp)
               && !(  (  chunk_is_token(tmp, CT_ASSIGN)
                      || chunk_is_token(tmp, CT_COMMA))
                   && tmp->level == m_start->level))
         {
            chunk_t *prev = tmp;

            tmp = skip_scope_resolution_and_nested_name_specifiers(next_of(tmp));

            if (  chunk_is_token(prev, CT_WORD)
               && chunk_is_pointer_or_reference(tmp))
            {
               pc = tmp;
               break;
            }
         }
      }
   }

   if (  (  language_is_set(LANG_JAVA)
         || language_is_set(LANG_ECMA))
      && pc != nullptr)
   {
      // 'class A extends B<T> implements I {': the name stands before the base list
      for (chunk_t *tmp = next_of(m_start); tmp != nullptr && tmp != pc; tmp = next_of(tmp))
      {
         if (  tmp->level == m_start->level
            && chunk_is_token(tmp, CT_QUALIFIER)
            && (  std::strcmp(tmp->text(), "extends") == 0
               || std::strcmp(tmp->text(), "implements") == 0))
         {
            pc = tmp;
            break;
         }
      }
   }

   if (pc == nullptr)
   {
      return(false);
   }
   // From here on pc moves from the chunk behind the name to the name. In 'class A final : B {'
   // the step back gives 'final' first, which is passed by one further step.
   pc = chunk_get_prev_ncnnlni(pc, scope_e::PREPROC);

   if (  chunk_is_token(pc, CT_QUALIFIER)
      && std::string(pc->text()).compare(0, 5, "final") == 0)
   {
      pc = chunk_get_prev_ncnnlni(pc, scope_e::PREPROC);
   }

   // In D the parameter list stands between the name and the body: for 'struct S(T) {' the step
   // back gives ')', and the name is the chunk before its '('.
   if (  language_is_set(LANG_D)
      && chunk_is_paren_close(pc))
   {
      pc = prev_of(chunk_skip_to_match_rev(pc, scope_e::ALL));
   }

   // An unnamed 'struct {' leads back to the keyword, which is no word, so nothing is marked and
   // m_type stays null. A declaration without a body gets a second try in try_post_identify_type.
   if (chunk_is_token(pc, CT_WORD))
   {
      mark_type(pc);
      return(true);
   }
   return(false);
}


void EnumStructUnionParser::try_post_identify_type()
{
   LOG_FUNC_ENTRY();

   // Without a name before its '{' a body belongs to an unnamed type, and a word found elsewhere
   // would be wrong for it. This step is therefore limited to declarations without a body.
   if (  type_identified()
      || body_detected())
   {
      return;
   }
   chunk_t *type = nullptr;

   for (chunk_t *pc = m_start; pc != nullptr;)
   {
      // Going to the last chunk of a qualified name makes B the candidate for 'struct A::B x;'.
      // The next name, x, already carries a variable flag and ends the search, so B remains. If no
      // candidate is found, mark_type ignores the null.
      pc = skip_scope_resolution_and_nested_name_specifiers(pc);

      if (  pc == nullptr
         || pc->flags.test_any(PCF_VAR_DEF | PCF_VAR_1ST | PCF_VAR_INLINE))
      {
         break;
      }

      if (  chunk_is_token(pc, CT_WORD)
         || chunk_is_token(pc, CT_ANGLE_CLOSE))
      {
         type = skip_template_prev(pc);
      }
      pc = next_of(pc);

      if (!chunk_is_between(pc, m_start, m_end))
      {
         break;
      }
   }
   mark_type(type);
}


void EnumStructUnionParser::try_post_identify_macro_calls()
{
   LOG_FUNC_ENTRY();

   if (  !language_is_set(LANG_CPP)
      || !type_identified())
   {
      return;
   }
   chunk_t *inheritance_start = get_inheritance_start();
   chunk_t *body_start        = get_body_start();
   chunk_t *prev              = nullptr;

   for (chunk_t *pc = m_start; chunk_is_between(pc, m_start, m_end); pc = next_of(pc))
   {
      // Variables are excluded because 'S a(1)' has the same shape as a macro call: a word
      // followed by '('. Names in the base list and at deeper levels are left out as well. prev is
      // null in the first round, so the keyword itself is checked one round later.
      if (  prev != nullptr
         && !chunk_is_between(prev, inheritance_start, body_start)
         && (  chunk_is_token(prev, CT_WORD)
            || chunk_is_token(prev, CT_FUNCTION)
            || chunk_is_token(prev, CT_FUNC_DEF))
         && !prev->flags.test_any(PCF_VAR_DEF | PCF_VAR_1ST | PCF_VAR_INLINE)
         && prev->level == m_start->level
         && chunk_is_paren_open(pc))
      {
         chunk_t *paren_close = match_of(pc);

         if (paren_close != nullptr)
         {
            // as in 'class DECLARE_API(x) Name { };'
            set_chunk_type(pc, CT_FPAREN_OPEN);
            set_chunk_parent(pc, CT_MACRO_FUNC_CALL);
            set_chunk_type(paren_close, CT_FPAREN_CLOSE);
            set_chunk_parent(paren_close, CT_MACRO_FUNC_CALL);
            set_chunk_type(prev, CT_MACRO_FUNC_CALL);
         }
      }
      prev = pc;
   }
}


void EnumStructUnionParser::mark_constructors()
{
   LOG_FUNC_ENTRY();

   if (  !body_detected()
      || !type_identified()
      || !chunk_is_class_or_struct(m_start))
   {
      return;
   }
   const std::string name  = m_type->text();
   // Direct members stand one level below the type. A local variable or a call with the same name
   // inside a member function is deeper and is not taken for a constructor.
   const std::size_t level = m_type->brace_level + 1;
   chunk_t           *end  = get_body_end();

   for (chunk_t *pc = get_body_start(); pc != nullptr; pc = chunk_get_next(pc))
   {
      chunk_flags_set(pc, PCF_IN_CLASS);

      // The type's name counts as a constructor just when a '(' follows. A member such as 'Foo
      // *next;' has the same text and level but fails this test.
      if (  pc->level == level
         && name == pc->text()
         && chunk_is_paren_open(chunk_get_next_ncnnl(pc, scope_e::PREPROC)))
      {
         LOG_FMT(LFTOR, "%s(%d): constructor '%s' at orig_line %u, orig_col %u\n",
                 __func__, __LINE__, pc->text(), pc->orig_line, pc->orig_col);
         set_chunk_type(pc, CT_FUNC_CLASS_DEF);
         mark_cpp_constructor(pc);

         // The member walk of the body, which ran before, took the name
         // after a qualifier ('explicit Foo(int);') for a variable.
         chunk_flags_clr(pc, PCF_VAR_DEF | PCF_VAR_1ST);

         // In 'explicit Foo(int);' the qualifier was marked as the type of a variable Foo. Going
         // back over qualifiers and the '~' of a destructor removes that mark from each and stops
         // at the first other chunk.
         for (chunk_t *tmp = prev_of(pc);
              chunk_is_token(tmp, CT_QUALIFIER)
              || chunk_is_token(tmp, CT_DESTRUCTOR);
              tmp = prev_of(tmp))
         {
            chunk_flags_clr(tmp, PCF_VAR_TYPE);
         }
      }

      // Tested at the end of the round, so the closing '}' is flagged PCF_IN_CLASS like the
      // opening one.
      if (pc == end)
      {
         break;
      }
   }
}


void EnumStructUnionParser::mark_extracorporeal_lvalues()
{
   LOG_FUNC_ENTRY();

   chunk_t *pc   = m_start;
   chunk_t *prev = nullptr;

   // For a template the walk starts at the 'template' keyword, so that left-over marks in its
   // parameter list, such as on a default argument, are cleared too. prev has to be set again to
   // match the new start.
   if (get_chunk_parent_type(m_start) == CT_TEMPLATE)
   {
      for (chunk_t *tmp = prev_of(pc);
           tmp != nullptr
           && (  tmp->flags.test(PCF_IN_TEMPLATE)
              || chunk_is_token(tmp, CT_TEMPLATE));
           tmp = prev_of(tmp))
      {
         pc = tmp;
      }
      prev = prev_of(pc);
   }
   chunk_t    *body_start = get_body_start();
   chunk_t    *body_end   = get_body_end();
   const bool in_preproc  = m_start->flags.test(PCF_IN_PREPROC);

   // A declaration without an end (the directive it sits in ended first)
   // is looked at no further than that directive.
   while (  pc != nullptr
         && pc != m_end
         && (  m_end != nullptr
            || pc->flags.test(PCF_IN_PREPROC) == in_preproc))
   {
      // Without a body the range test is false and the whole declaration counts as outside. A
      // variable gets its mark when the '=' or '{' behind it is reached; the walk has passed it by
      // then, so the clearing here does not undo it.
      if (  !chunk_is_between(pc, body_start, body_end)
         && pc->flags.test(PCF_LVALUE))
      {
         pc->flags &= ~pcf_flags_t(PCF_LVALUE);
      }
      else if (  (  chunk_is_token(pc, CT_ASSIGN)
                 || chunk_is_token(pc, CT_BRACE_OPEN))
              && chunk_is_token(prev, CT_WORD)
              && prev->flags.test_any(PCF_VAR_DEF | PCF_VAR_1ST | PCF_VAR_INLINE))
      {
         chunk_flags_set(prev, PCF_LVALUE);
      }
      prev = pc;
      pc   = next_of(pc);
   }
}


// ------------------------------------------------------------------------
// Marking

void EnumStructUnionParser::mark_braces(chunk_t *brace_open)
{
   LOG_FUNC_ENTRY();

   // For a union no branch applies and the flags stay empty, so flag_parens gets no container flag
   // to set.
   pcf_flags_t flags;

   if (chunk_is_token(m_start, CT_CLASS))
   {
      flags = PCF_IN_CLASS;
   }
   else if (chunk_is_enum(m_start))
   {
      flags = PCF_IN_ENUM;
   }
   else if (chunk_is_token(m_start, CT_STRUCT))
   {
      flags = PCF_IN_STRUCT;
   }
   flag_parens(brace_open, flags, CT_NONE, CT_NONE, false);

   if (chunk_is_class_struct_union(m_start))
   {
      mark_struct_union_body(brace_open);

      chunk_t *inheritance_start = get_inheritance_start();

      // Base classes are marked from here and not when the colon is met, because by now the body's
      // '{' is recorded and the where test inside mark_base_classes has a fixed end.
      if (inheritance_start != nullptr)
      {
         mark_base_classes(inheritance_start);
      }
   }
   set_chunk_parent(brace_open, m_start->type);
   set_chunk_parent(match_of(brace_open), m_start->type);
}


void EnumStructUnionParser::mark_base_classes(chunk_t *pc)
{
   LOG_FUNC_ENTRY();

   // The bases are flagged like a list of variables: the first name gets both flags, the following
   // ones only PCF_VAR_DEF, since PCF_VAR_1ST is removed after the first.
   pcf_flags_t flags = PCF_VAR_DEF | PCF_VAR_1ST;

   // The list ends at the body's '{'; without one it ends with the declaration.
   while (pc != nullptr)
   {
      chunk_flags_set(pc, PCF_IN_CLASS_BASE);
      pc->flags &= ~pcf_flags_t(PCF_VAR_TYPE);

      // With m_end unknown there is no limit for the walk, so it stops after the first chunk
      // instead of flagging the rest of the file.
      if (  pc == m_end
         || m_end == nullptr)
      {
         break;
      }
      // The chunk after pc decides what pc is. In 'class C : A::B, D<T> {' A is typed because '::'
      // follows, B is flagged at the comma, and D at the '{' after stepping back over its
      // arguments. The level test ignores commas inside such arguments.
      chunk_t *next = chunk_get_next_ncnnl(pc, scope_e::PREPROC);

      if (chunk_is_token(next, CT_DC_MEMBER))
      {
         chunk_t *name = skip_template_prev(pc);

         if (chunk_is_token(name, CT_WORD))
         {
            set_chunk_type(name, CT_TYPE);
         }
      }
      else if (  (  chunk_is_token(next, CT_BRACE_OPEN)
                 || ends_base_list_at_where(next)
                 || (  chunk_is_token(next, CT_COMMA)
                    && !is_within_where_clause(next)))
              && next->level == m_start->level)
      {
         chunk_t *name = skip_template_prev(pc);

         if (chunk_is_token(name, CT_WORD))
         {
            chunk_flags_set(name, flags);
            flags &= ~PCF_VAR_1ST;
         }

         if (!chunk_is_token(next, CT_COMMA))
         {
            break;
         }
      }
      pc = next;
   }
}


bool EnumStructUnionParser::ends_base_list_at_where(chunk_t *pc) const
{
   // 'class C : Base, IFoo where T : class { }': the constraint clause is
   // no part of the base list, and IFoo is its last name
   return(  pc != nullptr
         && (  chunk_is_token(pc, CT_WHERE_SPEC)
            || pc == get_where_start()));
}


void EnumStructUnionParser::mark_class_colon(chunk_t *colon)
{
   LOG_FMT(LFTOR, "%s(%d): class colon at orig_line %u, orig_col %u\n",
           __func__, __LINE__, colon->orig_line, colon->orig_col);
   set_chunk_type(colon, CT_CLASS_COLON);
   set_chunk_parent(colon, m_start->type);
}


void EnumStructUnionParser::mark_conditional_colon(chunk_t *colon)
{
   set_chunk_type(colon, CT_COND_COLON);
}


void EnumStructUnionParser::mark_where_colon(chunk_t *colon)
{
   LOG_FMT(LFTOR, "%s(%d): where colon at orig_line %u, orig_col %u\n",
           __func__, __LINE__, colon->orig_line, colon->orig_col);
   set_chunk_type(colon, CT_WHERE_COLON);
   set_chunk_parent(colon, m_start->type);
}


void EnumStructUnionParser::mark_enum_integral_type(chunk_t *colon)
{
   set_chunk_type(colon, CT_BIT_COLON);
   set_chunk_parent(colon, m_start->type);

   // In the walk the enum's colon is met before its '{', so the body start is still null here. The
   // token test in the loop is what ends the base type then, or the ';' if there is no body.
   chunk_t *body_start = get_body_start();

   for (chunk_t *pc = next_of(colon);
        chunk_is_between(pc, m_start, m_end)
        && pc != body_start
        && !chunk_is_token(pc, CT_BRACE_OPEN)
        && !chunk_is_semicolon(pc);
        pc = next_of(pc))
   {
      // Each chunk of the base becomes CT_TYPE, so both words of 'enum E : unsigned int {' are
      // typed alike. An earlier variable-type mark is taken away.
      pc->flags &= ~pcf_flags_t(PCF_VAR_TYPE);
      set_chunk_type(pc, CT_TYPE);
      set_chunk_parent(pc, CT_BIT_COLON);
   }
}


void EnumStructUnionParser::mark_nested_name_specifiers(chunk_t *pc)
{
   LOG_FUNC_ENTRY();

   const auto name = match_qualified_identifier(pc);

   // The pair is null when the name has no '::' or one of its angles is unmatched. Nothing is
   // marked then.
   if (name.first == nullptr)
   {
      return;
   }

   for (chunk_t *tmp = name.first; chunk_is_between(tmp, name.first, name.second); tmp = next_of(tmp))
   {
      if (!chunk_is_token(tmp, CT_WORD))
      {
         continue;
      }
      chunk_t *next = next_of(tmp);

      if (chunk_is_token(next, CT_ANGLE_OPEN))
      {
         chunk_t *angle_close = match_of(next);

         if (angle_close == nullptr)
         {
            parse_error_detected(true);
            warn_at(__func__, __LINE__, "Unmatched '<'", next);
            return;
         }
         set_chunk_type(tmp, CT_TYPE);
         mark_template(next);
         // Moving tmp to the '>' makes the loop go on behind the arguments. mark_template has
         // dealt with them, and words in them must not be typed as parts of the outer name.
         tmp = angle_close;
      }
      else if (  is_within_inheritance_list(tmp)
              && (  chunk_is_token(next, CT_COMMA)
                 || chunk_is_token(next, CT_BRACE_OPEN)))
      {
         // The last part of a name has no '<' behind it and is typed just for base classes.
         // Elsewhere it is the declared name and has to stay a word, because try_pre_identify_type
         // looks for one.
         set_chunk_type(tmp, CT_TYPE);
      }
   }
}


void EnumStructUnionParser::mark_pointer_types(chunk_t *pc)
{
   if (!chunk_is_token(pc, CT_WORD))
   {
      return;
   }

   do
   {
      // Goes back from the name over the pointer part. In 'S * const *p' both '*' become
      // CT_PTR_TYPE, 'const' is passed over unchanged, and S ends the loop. A reference is passed
      // over without being retyped.
      pc = prev_of(pc);

      if (  chunk_is_ptr_operator(pc)
         && !chunk_is_token(pc, CT_BYREF))
      {
         set_chunk_parent(pc, m_start->type);
         set_chunk_type(pc, CT_PTR_TYPE);
      }
   } while (chunk_is_pointer_reference_or_qualifier(pc));
}


void EnumStructUnionParser::mark_template(chunk_t *angle_open) const
{
   if (angle_open == nullptr)
   {
      return;
   }
   LOG_FMT(LTEMPL, "%s(%d): template at orig_line %u, orig_col %u\n",
           __func__, __LINE__, angle_open->orig_line, angle_open->orig_col);
   // The opening chunk gets its parent even if no partner is found. The closing one and the
   // arguments depend on a match.
   set_chunk_parent(angle_open, CT_TEMPLATE);

   chunk_t *angle_close = match_of(angle_open);

   if (angle_close != nullptr)
   {
      set_chunk_parent(angle_close, CT_TEMPLATE);
      mark_template_args(angle_open, angle_close);
   }
}


void EnumStructUnionParser::mark_template_args(chunk_t *angle_open, chunk_t *angle_close) const
{
   if (  angle_open == nullptr
      || angle_close == nullptr)
   {
      return;
   }
   LOG_FMT(LTEMPL, "%s(%d): arguments from orig_line %u, orig_col %u to orig_line %u, orig_col %u\n",
           __func__, __LINE__, angle_open->orig_line, angle_open->orig_col,
           angle_close->orig_line, angle_close->orig_col);

   for (chunk_t *pc = next_of(angle_open); pc != nullptr && pc != angle_close; pc = next_of(pc))
   {
      // The flag goes to the chunks between the angles and not to the angles themselves.
      // analyze_identifiers uses it to tell argument commas from those between declarators.
      chunk_flags_set(pc, PCF_IN_TEMPLATE);
   }
}


void EnumStructUnionParser::mark_type(chunk_t *pc)
{
   if (pc == nullptr)
   {
      return;
   }
   LOG_FMT(LVARDEF, "%s(%d): type '%s' at orig_line %u, orig_col %u\n",
           __func__, __LINE__, pc->text(), pc->orig_line, pc->orig_col);
   // Stored before the loop, which moves pc on: for 'struct S *p' m_type is S, while the '*'
   // behind it is marked as part of the type as well.
   m_type = pc;

   do
   {
      make_type(pc);
      set_chunk_parent(pc, m_start->type);
      pc = chunk_get_next_ncnnl(pc, scope_e::PREPROC);
   } while (chunk_is_pointer_or_reference(pc));
}


void EnumStructUnionParser::mark_variable(chunk_t *pc, pcf_flags_t flags)
{
   if (pc == nullptr)
   {
      return;
   }
   LOG_FMT(LVARDEF, "%s(%d): variable '%s' at orig_line %u, orig_col %u\n",
           __func__, __LINE__, pc->text(), pc->orig_line, pc->orig_col);
   // The name is set back to CT_WORD because mark_pointer_types returns without doing anything for
   // another type. The call therefore has to come last.
   chunk_flags_set(pc, flags);
   set_chunk_type(pc, CT_WORD);
   mark_pointer_types(pc);
}


void EnumStructUnionParser::mark_where_clause(chunk_t *where)
{
   if (where == nullptr)
   {
      return;
   }
   LOG_FMT(LFTOR, "%s(%d): where clause at orig_line %u, orig_col %u\n",
           __func__, __LINE__, where->orig_line, where->orig_col);
   // Recorded before the end is asked for, because get_where_end returns null as long as no start
   // is known.
   set_where_start(where);

   chunk_t     *end = get_where_end();
   pcf_flags_t flags;

   // Without a '{' the clause is marked no further than the declaration's end.
   for (chunk_t *pc = where; pc != nullptr && pc != end; pc = next_of(pc))
   {
      // The flags returned for one chunk are passed in with the next, so mark_where_chunk can
      // carry state along the clause. They start empty for each clause.
      flags = mark_where_chunk(pc, m_start->type, flags);

      if (  end == nullptr
         && (  pc == m_end
            || m_end == nullptr))
      {
         break;
      }
   }
}
