/**
 * @file chunk_list.h
 * The global doubly linked chunk list: storage, editing, navigation and
 * search, and the small chunk predicates shared by every pass.
 *
 * Every step, search and predicate accepts a null chunk and answers null or
 * false (chunk_same_preproc and chunk_safe_to_del_nl answer true), so steps
 * can be chained without testing each intermediate result.
 */
#ifndef QUORVEL_CHUNK_LIST_H_INCLUDED
#define QUORVEL_CHUNK_LIST_H_INCLUDED

#include "quorvel.h"
#include "quorvel_types.h"
#include "qvl_tools.h"

#include <cstddef>
#include <cstring>
#include <strings.h>


/**
 * An intrusive doubly linked list over objects that carry public `next` and
 * `prev` pointers. The list holds only the two end pointers; the objects
 * belong to whoever created them (for chunks: the chunk-list operations).
 */
template<class T>
class ListManager
{
public:
   ListManager() = default;
   ListManager(const ListManager &ref) = delete;
   ListManager &operator=(const ListManager &ref) = delete;


   T *GetHead() const
   {
      return(head);
   }


   T *GetTail() const
   {
      return(tail);
   }


   T *GetNext(T *obj) const
   {
      return((obj != nullptr) ? obj->next : nullptr);
   }


   T *GetPrev(T *obj) const
   {
      return((obj != nullptr) ? obj->prev : nullptr);
   }


   void InitEntry(T *obj) const
   {
      if (obj != nullptr)
      {
         obj->next = nullptr;
         obj->prev = nullptr;
      }
   }


   //! Unlinks obj; nothing for null or an object that is not linked.
   void Pop(T *obj)
   {
      if (obj == nullptr)
      {
         return;
      }

      if (head == obj)
      {
         head = obj->next;
      }

      if (tail == obj)
      {
         tail = obj->prev;
      }

      if (obj->next != nullptr)
      {
         obj->next->prev = obj->prev;
      }

      if (obj->prev != nullptr)
      {
         obj->prev->next = obj->next;
      }
      obj->next = nullptr;
      obj->prev = nullptr;
   }


   //! Moves obj right after ref; nothing when either is null or both are the same.
   void AddAfter(T *obj, T *ref)
   {
      if (  obj == nullptr
         || ref == nullptr
         || obj == ref)
      {
         return;
      }
      Pop(obj);
      obj->next = ref->next;
      obj->prev = ref;

      if (ref->next != nullptr)
      {
         ref->next->prev = obj;
      }
      else
      {
         tail = obj;
      }
      ref->next = obj;
   }


   //! Moves obj right before ref; nothing when either is null or both are the same.
   void AddBefore(T *obj, T *ref)
   {
      if (  obj == nullptr
         || ref == nullptr
         || obj == ref)
      {
         return;
      }
      Pop(obj);
      obj->next = ref;
      obj->prev = ref->prev;

      if (ref->prev != nullptr)
      {
         ref->prev->next = obj;
      }
      else
      {
         head = obj;
      }
      ref->prev = obj;
   }


   //! Links obj in front of the list (it is unlinked first when it was linked).
   void AddHead(T *obj)
   {
      if (obj == nullptr)
      {
         return;
      }

      if (head != nullptr)
      {
         AddBefore(obj, head);
         return;
      }
      obj->next = nullptr;
      obj->prev = nullptr;
      head      = obj;
      tail      = obj;
   }


   //! Links obj at the end of the list (it is unlinked first when it was linked).
   void AddTail(T *obj)
   {
      if (obj == nullptr)
      {
         return;
      }

      if (tail != nullptr)
      {
         AddAfter(obj, tail);
         return;
      }
      obj->next = nullptr;
      obj->prev = nullptr;
      head      = obj;
      tail      = obj;
   }


   //! Exchanges the places of two linked objects.
   void Swap(T *obj1, T *obj2)
   {
      if (  obj1 == nullptr
         || obj2 == nullptr
         || obj1 == obj2)
      {
         return;
      }

      if (obj1->prev == obj2)
      {
         AddBefore(obj1, obj2);
         return;
      }

      if (obj2->prev == obj1)
      {
         AddBefore(obj2, obj1);
         return;
      }
      T *prev1 = obj1->prev;

      Pop(obj1);
      T *prev2 = obj2->prev;

      Pop(obj2);

      if (prev2 != nullptr)
      {
         AddAfter(obj1, prev2);
      }
      else
      {
         AddHead(obj1);
      }

      if (prev1 != nullptr)
      {
         AddAfter(obj2, prev1);
      }
      else
      {
         AddHead(obj2);
      }
   }

private:
   T *head = nullptr;   //!< first object, null when the list is empty
   T *tail = nullptr;   //!< last object, null when the list is empty
};


//! The one chunk list of the file being formatted.
extern ListManager<chunk_t> g_cl;


/**
 * The navigation scope of every step and search. PREPROC: from a chunk
 * inside a directive only that directive is reached; from outside,
 * directive chunks are passed over. Any value other than ALL acts as PREPROC.
 */
enum class scope_e : unsigned int
{
   ALL,
   PREPROC,
};


//! The direction of a search; inserting: FORWARD after, BACKWARD before.
enum class direction_e : unsigned int
{
   FORWARD,
   BACKWARD,
};


//! Level argument of the type and text searches meaning "any level".
constexpr int ANY_LEVEL = -1;


// ------------------------------------------------------------------------
// Storage and editing

//! Inserts a heap copy of the template pc after ref (at the head when ref is null); null for a null pc.
chunk_t *chunk_add_after(const chunk_t *pc, chunk_t *ref);

//! Inserts a heap copy of the template pc before ref (at the tail when ref is null); null for a null pc.
chunk_t *chunk_add_before(const chunk_t *pc, chunk_t *ref);

//! A new unlinked heap copy of pc (next and prev cleared); null for a null pc.
chunk_t *chunk_dup(const chunk_t *pc);

//! Unlinks and destroys pc and sets the caller's pointer to null.
void chunk_del(chunk_t * &pc);

/**
 * Moves pc right after ref and gives it the column that follows ref by the
 * spacing rules. A chunk that did not touch ref in the input crossed white
 * space to get there; its input column becomes one blank after ref's end
 * (or, when ref is a newline, one blank before the chunk after it), so that
 * the rules that keep the input gap keep that blank. Nothing when either is
 * null or both are the same chunk.
 */
void chunk_move_after(chunk_t *pc, chunk_t *ref);

//! Exchanges the places of two chunks of the list.
void chunk_swap(chunk_t *pc1, chunk_t *pc2);

/**
 * Exchanges the lines that hold pc1 and pc2; each line keeps its ending
 * newline chunk while the line-break counts stay at their places.
 */
void chunk_swap_lines(chunk_t *pc1, chunk_t *pc2);

/**
 * A number that changes whenever a chunk is added, deleted or moved, or a
 * chunk becomes an opening brace: a search may reuse an earlier answer
 * while it stays the same.
 */
std::size_t chunk_list_generation();

/**
 * A number that changes whenever a chunk's type or parent type changes, or
 * one of its flags other than those that only record where alignment and
 * indentation placed it (PCF_WAS_ALIGNED, PCF_ALIGN_START, PCF_DONT_INDENT,
 * PCF_RIGHT_COMMENT, PCF_WF_IF, PCF_WF_ENDIF, PCF_FORCE_SPACE): an answer
 * worked out from types and marking flags may be reused while it and
 * chunk_list_generation stay the same.
 */
std::size_t chunk_mark_generation();

//! flags = (flags without clr_bits) with set_bits; logged when they change.
void chunk_flags_set_real(chunk_t *pc, pcf_flags_t clr_bits, pcf_flags_t set_bits);

//! Sets pc->type; logged with the caller's func and line.
void set_chunk_type_real(chunk_t *pc, c_token_t type, const char *func, int line);

//! Sets pc->parent_type; logged with the caller's func and line.
void set_chunk_parent_real(chunk_t *pc, c_token_t parent_type, const char *func, int line);

//! pc->parent_type; CT_NONE for null.
c_token_t get_chunk_parent_type(chunk_t *pc);

//! pc->parent = parent when both are non-null and different.
void chunk_set_parent(chunk_t *pc, chunk_t *parent);

//! The type of pc->parent; CT_PARENT_NOT_SET without a link, CT_UNKNOWN for null.
c_token_t get_type_of_the_parent(chunk_t *pc);

#define set_chunk_type(pc, tt)           set_chunk_type_real((pc), (tt), __func__, __LINE__)
#define set_chunk_parent(pc, tt)         set_chunk_parent_real((pc), (tt), __func__, __LINE__)
#define chunk_flags_set(pc, set_bits)    chunk_flags_set_real((pc), pcf_flags_t(), (set_bits))
#define chunk_flags_clr(pc, clr_bits)    chunk_flags_set_real((pc), (clr_bits), pcf_flags_t())
#define chunk_flags_upd(pc, clr, set)    chunk_flags_set_real((pc), (clr), (set))


// ------------------------------------------------------------------------
// Head, tail and single steps

static inline chunk_t *chunk_get_head()
{
   return(g_cl.GetHead());
}


static inline chunk_t *chunk_get_tail()
{
   return(g_cl.GetTail());
}


//! The chunk after pc in scope; null for null or at the end.
static inline chunk_t *chunk_get_next(chunk_t *pc, scope_e scope = scope_e::ALL)
{
   if (pc == nullptr)
   {
      return(nullptr);
   }
   chunk_t *nxt = pc->next;

   __builtin_prefetch(reinterpret_cast<const void *>(reinterpret_cast<std::uintptr_t>(pc) + 8 * sizeof(chunk_t)));

   if (  nxt == nullptr
      || scope == scope_e::ALL)
   {
      return(nxt);
   }

   if (pc->flags.test(PCF_IN_PREPROC))
   {
      // a directive ends where the flag ends
      return(nxt->flags.test(PCF_IN_PREPROC) ? nxt : nullptr);
   }

   // outside a directive: pass over every directive chunk
   while (  nxt != nullptr
         && nxt->flags.test(PCF_IN_PREPROC))
   {
      nxt = nxt->next;
   }
   return(nxt);
}


//! The chunk before pc in scope; null for null or at the start.
static inline chunk_t *chunk_get_prev(chunk_t *pc, scope_e scope = scope_e::ALL)
{
   if (pc == nullptr)
   {
      return(nullptr);
   }
   chunk_t *prv = pc->prev;

   __builtin_prefetch(reinterpret_cast<const void *>(reinterpret_cast<std::uintptr_t>(pc) - 8 * sizeof(chunk_t)));

   if (  prv == nullptr
      || scope == scope_e::ALL)
   {
      return(prv);
   }

   if (pc->flags.test(PCF_IN_PREPROC))
   {
      return(prv->flags.test(PCF_IN_PREPROC) ? prv : nullptr);
   }

   while (  prv != nullptr
         && prv->flags.test(PCF_IN_PREPROC))
   {
      prv = prv->prev;
   }
   return(prv);
}


// ------------------------------------------------------------------------
// The skipping family: each starts after pc and never returns pc itself.

chunk_t *chunk_get_next_nl(chunk_t *pc, scope_e scope = scope_e::ALL);
chunk_t *chunk_get_prev_nl(chunk_t *pc, scope_e scope = scope_e::ALL);
chunk_t *chunk_get_next_nnl(chunk_t *pc, scope_e scope = scope_e::ALL);
chunk_t *chunk_get_prev_nnl(chunk_t *pc, scope_e scope = scope_e::ALL);
chunk_t *chunk_get_next_nc(chunk_t *pc, scope_e scope = scope_e::ALL);
chunk_t *chunk_get_prev_nc(chunk_t *pc, scope_e scope = scope_e::ALL);
inline chunk_t *chunk_get_next_ncnnl(chunk_t *pc, scope_e scope = scope_e::ALL);
inline chunk_t *chunk_get_prev_ncnnl(chunk_t *pc, scope_e scope = scope_e::ALL);
inline chunk_t *chunk_get_prev_ncnnlni(chunk_t *pc, scope_e scope = scope_e::ALL);
chunk_t *chunk_get_next_nblank(chunk_t *pc, scope_e scope = scope_e::ALL);
chunk_t *chunk_get_prev_nblank(chunk_t *pc, scope_e scope = scope_e::ALL);
chunk_t *chunk_get_next_nisq(chunk_t *pc, scope_e scope = scope_e::ALL);
chunk_t *chunk_get_next_nvb(chunk_t *pc, scope_e scope = scope_e::ALL);
chunk_t *chunk_get_prev_nvb(chunk_t *pc, scope_e scope = scope_e::ALL);
chunk_t *chunk_get_next_ncnnlnp(chunk_t *pc, scope_e scope = scope_e::ALL);
chunk_t *chunk_get_prev_ncnnlnp(chunk_t *pc, scope_e scope = scope_e::ALL);


// ------------------------------------------------------------------------
// Searches by type, level and text

//! First chunk after pc of the given type at level (any level when negative).
chunk_t *chunk_get_next_type(chunk_t *pc, c_token_t type, int level, scope_e scope = scope_e::ALL);
chunk_t *chunk_get_prev_type(chunk_t *pc, c_token_t type, int level, scope_e scope = scope_e::ALL);

//! First chunk after pc at level whose len() is len and whose text begins with len bytes of str.
chunk_t *chunk_get_next_str(chunk_t *pc, const char *str, size_t len, int level, scope_e scope = scope_e::ALL);
chunk_t *chunk_get_prev_str(chunk_t *pc, const char *str, size_t len, int level, scope_e scope = scope_e::ALL);

//! First chunk after (before) pc of type cat, any level, scope ALL.
chunk_t *chunk_search_next_cat(chunk_t *pc, c_token_t cat);
chunk_t *chunk_search_prev_cat(chunk_t *pc, c_token_t cat);


// ------------------------------------------------------------------------
// Brackets, qualified names and directives

//! For one of the eight bracket openers its closer (null when none); any other chunk itself.
static inline chunk_t *chunk_skip_to_match(chunk_t *pc, scope_e scope = scope_e::ALL)
{
   if (  pc != nullptr
      && (  pc->type == CT_PAREN_OPEN
         || pc->type == CT_SPAREN_OPEN
         || pc->type == CT_FPAREN_OPEN
         || pc->type == CT_TPAREN_OPEN
         || pc->type == CT_BRACE_OPEN
         || pc->type == CT_VBRACE_OPEN
         || pc->type == CT_ANGLE_OPEN
         || pc->type == CT_SQUARE_OPEN))
   {
      return(chunk_get_next_type(pc, static_cast<c_token_t>(pc->type + 1),
                                 static_cast<int>(pc->level), scope));
   }
   return(pc);
}


//! For one of the eight bracket closers its opener (null when none); any other chunk itself.
static inline chunk_t *chunk_skip_to_match_rev(chunk_t *pc, scope_e scope = scope_e::ALL)
{
   if (  pc != nullptr
      && (  pc->type == CT_PAREN_CLOSE
         || pc->type == CT_SPAREN_CLOSE
         || pc->type == CT_FPAREN_CLOSE
         || pc->type == CT_TPAREN_CLOSE
         || pc->type == CT_BRACE_CLOSE
         || pc->type == CT_VBRACE_CLOSE
         || pc->type == CT_ANGLE_CLOSE
         || pc->type == CT_SQUARE_CLOSE))
   {
      return(chunk_get_prev_type(pc, static_cast<c_token_t>(pc->type - 1),
                                 static_cast<int>(pc->level), scope));
   }
   return(pc);
}


//! Passes over square-bracket groups towards the tail; pc itself when it starts none.
chunk_t *chunk_get_next_ssq(chunk_t *pc);

//! Passes over square-bracket groups towards the head.
chunk_t *chunk_get_prev_ssq(chunk_t *pc);

//! The last name of a double-colon chain (towards the tail); null when the list ends in "::".
chunk_t *chunk_skip_dc_member(chunk_t *start, scope_e scope = scope_e::ALL);
chunk_t *chunk_skip_dc_member_rev(chunk_t *start, scope_e scope = scope_e::ALL);

//! The CT_PREPROC chunk that begins pc's directive; null outside a directive.
chunk_t *chunk_get_pp_start(chunk_t *pc);

//! The next code chunk, stepping out of a directive over its ending newline.
chunk_t *chunk_ppa_get_next_ncnnl(chunk_t *pc);


// ------------------------------------------------------------------------
// Lines and positions

//! The first chunk of pc's line (pc itself when it starts its line).
chunk_t *chunk_first_on_line(chunk_t *pc);

//! True when pc is the tail or the next chunk is a CT_NEWLINE.
bool chunk_is_last_on_line(chunk_t &pc);

//! True when end (or the end of the list) comes after start before any CT_NEWLINE.
bool are_chunks_in_same_line(chunk_t *start, chunk_t *end);

//! True when a chunk from start up to, not including, end is a newline.
bool chunk_is_newline_between(chunk_t *start, chunk_t *end);

//! -1, 0 or 1 as A_token lies before, at or after B_token in the input.
int chunk_compare_position(const chunk_t *A_token, const chunk_t *B_token);


// ------------------------------------------------------------------------
// Chunk predicates

static inline bool chunk_is_token(const chunk_t *pc, c_token_t type)
{
   return(  pc != nullptr
         && pc->type == type);
}


//! False for null: not the negation of chunk_is_token.
static inline bool chunk_is_not_token(const chunk_t *pc, c_token_t type)
{
   return(  pc != nullptr
         && pc->type != type);
}


static inline bool chunk_is_comment(const chunk_t *pc)
{
   return(  chunk_is_token(pc, CT_COMMENT)
         || chunk_is_token(pc, CT_COMMENT_MULTI)
         || chunk_is_token(pc, CT_COMMENT_CPP));
}


static inline bool chunk_is_single_line_comment(const chunk_t *pc)
{
   return(  chunk_is_token(pc, CT_COMMENT)
         || chunk_is_token(pc, CT_COMMENT_CPP));
}


//! A comment whose third byte is '/', '!' or '@'.
static inline bool chunk_is_Doxygen_comment(const chunk_t *pc)
{
   if (!chunk_is_comment(pc))
   {
      return(false);
   }
   const char *txt = pc->text();

   if (  txt[0] == '\0'
      || txt[1] == '\0')
   {
      return(false);
   }
   return(  txt[2] == '/'
         || txt[2] == '!'
         || txt[2] == '@');
}


static inline bool chunk_is_newline(const chunk_t *pc)
{
   return(  chunk_is_token(pc, CT_NEWLINE)
         || chunk_is_token(pc, CT_NL_CONT));
}


static inline bool chunk_is_semicolon(const chunk_t *pc)
{
   return(  chunk_is_token(pc, CT_SEMICOLON)
         || chunk_is_token(pc, CT_VSEMICOLON));
}


/*
 * The three steps over comments and newlines that the passes take most
 * often, written out here so that every caller gets them in line.
 */
inline chunk_t *chunk_get_next_ncnnl(chunk_t *pc, scope_e scope)
{
   do
   {
      pc = chunk_get_next(pc, scope);
   } while (  pc != nullptr
           && (  chunk_is_comment(pc)
              || chunk_is_newline(pc)));

   return(pc);
}


inline chunk_t *chunk_get_prev_ncnnl(chunk_t *pc, scope_e scope)
{
   do
   {
      pc = chunk_get_prev(pc, scope);
   } while (  pc != nullptr
           && (  chunk_is_comment(pc)
              || chunk_is_newline(pc)));

   return(pc);
}


inline chunk_t *chunk_get_prev_ncnnlni(chunk_t *pc, scope_e scope)
{
   do
   {
      pc = chunk_get_prev(pc, scope);
   } while (  pc != nullptr
           && (  chunk_is_comment(pc)
              || chunk_is_newline(pc)
              || pc->type == CT_IGNORED));

   return(pc);
}


//! A non-null chunk with an empty text.
static inline bool chunk_is_blank(const chunk_t *pc)
{
   return(  pc != nullptr
         && pc->len() == 0);
}


static inline bool chunk_is_preproc(const chunk_t *pc)
{
   return(  pc != nullptr
         && pc->flags.test(PCF_IN_PREPROC));
}


static inline bool chunk_is_vbrace(const chunk_t *pc)
{
   return(  chunk_is_token(pc, CT_VBRACE_OPEN)
         || chunk_is_token(pc, CT_VBRACE_CLOSE));
}


static inline bool chunk_is_opening_brace(const chunk_t *pc)
{
   return(  chunk_is_token(pc, CT_BRACE_OPEN)
         || chunk_is_token(pc, CT_VBRACE_OPEN));
}


static inline bool chunk_is_closing_brace(const chunk_t *pc)
{
   return(  chunk_is_token(pc, CT_BRACE_CLOSE)
         || chunk_is_token(pc, CT_VBRACE_CLOSE));
}


//! Five opener kinds; CT_PPAREN_OPEN is not among them.
static inline bool chunk_is_paren_open(const chunk_t *pc)
{
   return(  chunk_is_token(pc, CT_PAREN_OPEN)
         || chunk_is_token(pc, CT_SPAREN_OPEN)
         || chunk_is_token(pc, CT_TPAREN_OPEN)
         || chunk_is_token(pc, CT_FPAREN_OPEN)
         || chunk_is_token(pc, CT_LPAREN_OPEN));
}


//! Four closer kinds; neither CT_LPAREN_CLOSE nor CT_PPAREN_CLOSE is among them.
static inline bool chunk_is_paren_close(const chunk_t *pc)
{
   return(  chunk_is_token(pc, CT_PAREN_CLOSE)
         || chunk_is_token(pc, CT_SPAREN_CLOSE)
         || chunk_is_token(pc, CT_TPAREN_CLOSE)
         || chunk_is_token(pc, CT_FPAREN_CLOSE));
}


/**
 * len() equals len and the first len bytes of text() equal those of str.
 * Only a text that renders with one byte per code point can match, so a
 * multi-byte character never matches the first byte of its own encoding.
 */
static inline bool chunk_is_str(const chunk_t *pc, const char *str, size_t len)
{
   return(  pc != nullptr
         && pc->len() == len
         && pc->str.render_size() == len
         && std::strncmp(pc->text(), str, len) == 0);
}


//! As chunk_is_str, ignoring ASCII case.
static inline bool chunk_is_str_case(const chunk_t *pc, const char *str, size_t len)
{
   return(  pc != nullptr
         && pc->len() == len
         && pc->str.render_size() == len
         && strncasecmp(pc->text(), str, len) == 0);
}


//! The first code point may start a word.
static inline bool chunk_is_word(const chunk_t *pc)
{
   return(  pc != nullptr
         && pc->len() > 0
         && CharTable::IsKw1(static_cast<size_t>(pc->str[0])));
}


//! True when pc's text is the single character ch.
static inline bool chunk_is_single_char(const chunk_t *pc, int ch)
{
   return(  pc != nullptr
         && pc->len() == 1
         && pc->str[0] == ch);
}


static inline bool chunk_is_star(const chunk_t *pc)
{
   return(  chunk_is_single_char(pc, '*')
         && pc->type != CT_OPERATOR_VAL);
}


static inline bool chunk_is_addr(chunk_t *pc)
{
   if (  pc != nullptr
      && (  pc->type == CT_BYREF
         || (  chunk_is_single_char(pc, '&')
            && pc->type != CT_OPERATOR_VAL)))
   {
      chunk_t *prev = chunk_get_prev(pc);

      if (  pc->flags.test(PCF_IN_TEMPLATE)
         && (  chunk_is_token(prev, CT_COMMA)
            || chunk_is_token(prev, CT_ANGLE_OPEN)))
      {
         return(false);
      }
      return(true);
   }
   return(false);
}


static inline bool chunk_is_msref(const chunk_t *pc)
{
   return(  language_is_set(LANG_CPP)
         && chunk_is_single_char(pc, '^')
         && pc->type != CT_OPERATOR_VAL);
}


static inline bool chunk_is_nullable(const chunk_t *pc)
{
   return(  language_is_set(LANG_CS)
         && chunk_is_single_char(pc, '?'));
}


static inline bool chunk_is_ptr_operator(chunk_t *pc)
{
   return(  chunk_is_star(pc)
         || chunk_is_addr(pc)
         || chunk_is_msref(pc)
         || chunk_is_nullable(pc));
}


static inline bool chunk_is_pointer_or_reference(chunk_t *pc)
{
   return(  chunk_is_ptr_operator(pc)
         || chunk_is_token(pc, CT_BYREF));
}


static inline bool chunk_is_type(const chunk_t *pc)
{
   return(  chunk_is_token(pc, CT_TYPE)
         || chunk_is_token(pc, CT_PTR_TYPE)
         || chunk_is_token(pc, CT_BYREF)
         || chunk_is_token(pc, CT_DC_MEMBER)
         || chunk_is_token(pc, CT_QUALIFIER)
         || chunk_is_token(pc, CT_STRUCT)
         || chunk_is_token(pc, CT_ENUM)
         || chunk_is_token(pc, CT_UNION));
}


//! A C++ CT_ACCESS or CT_QUALIFIER whose text begins with private, protected or public.
static inline bool chunk_is_cpp_inheritance_access_specifier(const chunk_t *pc)
{
   if (  !language_is_set(LANG_CPP)
      || (  !chunk_is_token(pc, CT_ACCESS)
         && !chunk_is_token(pc, CT_QUALIFIER)))
   {
      return(false);
   }
   const char *txt = pc->text();

   return(  std::strncmp(txt, "private", 7) == 0
         || std::strncmp(txt, "protected", 9) == 0
         || std::strncmp(txt, "public", 6) == 0);
}


static inline bool chunk_is_colon(const chunk_t *pc)
{
   if (pc == nullptr)
   {
      return(false);
   }

   switch (pc->type)
   {
   case CT_ACCESS_COLON:
   case CT_ASM_COLON:
   case CT_BIT_COLON:
   case CT_CASE_COLON:
   case CT_CLASS_COLON:
   case CT_COLON:
   case CT_COND_COLON:
   case CT_CONSTR_COLON:
   case CT_CS_SQ_COLON:
   case CT_D_ARRAY_COLON:
   case CT_FOR_COLON:
   case CT_LABEL_COLON:
   case CT_OC_COLON:
   case CT_OC_DICT_COLON:
   case CT_TAG_COLON:
   case CT_WHERE_COLON:
      return(true);

   default:
      return(false);
   }
}


//! An Objective-C "for (x in y)": the sparen after for holds a CT_IN before its closer.
static inline bool chunk_is_forin(chunk_t *pc)
{
   if (  !language_is_set(LANG_OC)
      || !chunk_is_token(pc, CT_SPAREN_OPEN))
   {
      return(false);
   }

   if (!chunk_is_token(chunk_get_prev_ncnnl(pc), CT_FOR))
   {
      return(false);
   }
   chunk_t *next = pc;

   while (  next != nullptr
         && next->type != CT_SPAREN_CLOSE
         && next->type != CT_IN)
   {
      next = chunk_get_next_ncnnl(next);
   }
   return(chunk_is_token(next, CT_IN));
}


//! True when either is null or both are inside, or both outside, a directive.
static inline bool chunk_same_preproc(const chunk_t *pc1, const chunk_t *pc2)
{
   return(  pc1 == nullptr
         || pc2 == nullptr
         || pc1->flags.test(PCF_IN_PREPROC) == pc2->flags.test(PCF_IN_PREPROC));
}


//! A newline may go unless a C++ comment precedes it or it separates directive and code.
static inline bool chunk_safe_to_del_nl(chunk_t *nl)
{
   if (nl == nullptr)
   {
      return(true);
   }
   chunk_t *prev = chunk_get_prev(nl);

   if (chunk_is_token(prev, CT_COMMENT_CPP))
   {
      return(false);
   }
   return(chunk_same_preproc(prev, chunk_get_next(nl)));
}


static inline bool chunk_is_attribute_or_declspec(const chunk_t *pc)
{
   return(  language_is_set(LANG_CPP)
         && (  chunk_is_token(pc, CT_ATTRIBUTE)
            || chunk_is_token(pc, CT_DECLSPEC)));
}


static inline bool chunk_is_class_or_struct(const chunk_t *pc)
{
   return(  chunk_is_token(pc, CT_CLASS)
         || chunk_is_token(pc, CT_STRUCT));
}


static inline bool chunk_is_class_struct_union(const chunk_t *pc)
{
   return(  chunk_is_class_or_struct(pc)
         || chunk_is_token(pc, CT_UNION));
}


static inline bool chunk_is_class_enum_struct_union(const chunk_t *pc)
{
   return(  chunk_is_class_struct_union(pc)
         || chunk_is_token(pc, CT_ENUM)
         || chunk_is_token(pc, CT_ENUM_CLASS));
}


static inline bool chunk_is_enum(const chunk_t *pc)
{
   return(  chunk_is_token(pc, CT_ENUM)
         || chunk_is_token(pc, CT_ENUM_CLASS));
}


#endif /* QUORVEL_CHUNK_LIST_H_INCLUDED */
