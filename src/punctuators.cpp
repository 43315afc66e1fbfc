/**
 * @file punctuators.cpp
 * The punctuator rows of every language and their trie lookup.
 */
#include "punctuators.h"

#include "log_rules.h"
#include "options.h"

#include <algorithm>
#include <cstring>


namespace
{

//! C, C++ and Objective-C: the languages of the preprocessor tokens and digraphs.
constexpr std::size_t LANG_C_FAMILY = LANG_C | LANG_CPP | LANG_OC;
//! The digraph and trigraph rows.
constexpr std::size_t LANG_DIG      = LANG_C_FAMILY | LANG_FLAG_DIGRAPH;
//! Every language but Java and ECMAScript.
constexpr std::size_t LANG_POUND    = LANG_ALL & ~static_cast<std::size_t>(LANG_JAVA | LANG_ECMA);


// The table a row stands in must match its text length, since punctuator_row_count reports lengths
// from these tables. The third column is a set of language bits, and a row whose set holds
// LANG_FLAG_DIGRAPH is used only while digraphs are enabled. Order within a table matters just for
// rows with the same text.
const chunk_tag_t symbols1[] =
{
   { "\f", CT_FORM_FEED,    LANG_ALL               }, // only met when form feed is no white space
   { "!",  CT_NOT,          LANG_ALL               },
   { "#",  CT_POUND,        LANG_POUND             },
   { "$",  CT_COMPARE,      LANG_D                 },
   { "%",  CT_ARITH,        LANG_ALL               },
   { "&",  CT_AMP,          LANG_ALL               },
   { "(",  CT_PAREN_OPEN,   LANG_ALL               },
   { ")",  CT_PAREN_CLOSE,  LANG_ALL               },
   { "*",  CT_STAR,         LANG_ALL               },
   { "+",  CT_PLUS,         LANG_ALL               },
   { ",",  CT_COMMA,        LANG_ALL               },
   { "-",  CT_MINUS,        LANG_ALL               },
   { ".",  CT_DOT,          LANG_ALL               },
   { "/",  CT_ARITH,        LANG_ALL               },
   { ":",  CT_COLON,        LANG_ALL               },
   { ";",  CT_SEMICOLON,    LANG_ALL               },
   { "<",  CT_ANGLE_OPEN,   LANG_ALL               },
   { "=",  CT_ASSIGN,       LANG_ALL               },
   { ">",  CT_ANGLE_CLOSE,  LANG_ALL               },
   { "?",  CT_QUESTION,     LANG_ALL               },
   { "@",  CT_OC_AT,        LANG_OC                },
   { "[",  CT_SQUARE_OPEN,  LANG_ALL               },
   { "]",  CT_SQUARE_CLOSE, LANG_ALL               },
   { "^",  CT_CARET,        LANG_ALL               },
   { "{",  CT_BRACE_OPEN,   LANG_ALL               },
   { "|",  CT_ARITH,        LANG_ALL               },
   { "}",  CT_BRACE_CLOSE,  LANG_ALL               },
   { "~",  CT_INV,          LANG_ALL               },
};

const chunk_tag_t symbols2[] =
{
   { "!<", CT_COMPARE,      LANG_D                 },
   { "!=", CT_COMPARE,      LANG_ALL               },
   { "!>", CT_COMPARE,      LANG_D                 },
   { "!~", CT_COMPARE,      LANG_D                 },
   { "##", CT_PP,           LANG_C_FAMILY          },
   { "#@", CT_POUND,        LANG_C_FAMILY          },
   { "%:", CT_POUND,        LANG_DIG               },
   { "%=", CT_ASSIGN,       LANG_ALL               },
   { "%>", CT_BRACE_CLOSE,  LANG_DIG               },
   { "&&", CT_BOOL,         LANG_ALL               },
   { "&=", CT_ASSIGN,       LANG_ALL               },
   { "*=", CT_ASSIGN,       LANG_ALL               },
   { "++", CT_INCDEC_AFTER, LANG_ALL               },
   { "+=", CT_ASSIGN,       LANG_ALL               },
   { "--", CT_INCDEC_AFTER, LANG_ALL               },
   { "-=", CT_ASSIGN,       LANG_ALL               },
   { "->", CT_MEMBER,       LANG_ALL_BUT_PAWN      },
   { ".*", CT_MEMBER,       LANG_C | LANG_CPP | LANG_D | LANG_OC },
   { "..", CT_RANGE,        LANG_D                 },
   { "/=", CT_ASSIGN,       LANG_ALL               },
   { "::", CT_DC_MEMBER,    LANG_ALL_BUT_PAWN      },
   { ":>", CT_SQUARE_CLOSE, LANG_DIG               },
   { "<%", CT_BRACE_OPEN,   LANG_DIG               },
   { "<:", CT_SQUARE_OPEN,  LANG_DIG               },
   { "<<", CT_SHIFT,        LANG_ALL               },
   { "<=", CT_COMPARE,      LANG_ALL               },
   { "<>", CT_COMPARE,      LANG_D                 },
   { "==", CT_COMPARE,      LANG_ALL               },
   { "=>", CT_LAMBDA,       LANG_D | LANG_CS | LANG_VALA },
   { ">=", CT_COMPARE,      LANG_ALL               },
   { ">>", CT_SHIFT,        LANG_ALL               },
   { "?.", CT_NULLCOND,     LANG_CS                },
   { "?\?", CT_COMPARE,      LANG_CS | LANG_VALA    },
   { "[]", CT_TSQUARE,      LANG_ALL               },
   { "^=", CT_ASSIGN,       LANG_ALL               },
   { "|=", CT_ASSIGN,       LANG_ALL               },
   { "||", CT_BOOL,         LANG_ALL               },
   { "~=", CT_COMPARE,      LANG_D                 },
   { "~~", CT_COMPARE,      LANG_D                 },
};

const chunk_tag_t symbols3[] =
{
   { "!<=", CT_COMPARE,      LANG_D                 },
   { "!<>", CT_COMPARE,      LANG_D                 },
   { "!==", CT_COMPARE,      LANG_D | LANG_ECMA     },
   { "!>=", CT_COMPARE,      LANG_D                 },
   { "%:@", CT_POUND,        LANG_C_FAMILY          }, // no digraph mark: always matched
   { "->*", CT_MEMBER,       LANG_C | LANG_CPP | LANG_D | LANG_OC },
   { "...", CT_ELLIPSIS,     LANG_C | LANG_CPP | LANG_D | LANG_JAVA | LANG_OC | LANG_PAWN },
   { "<<=", CT_ASSIGN,       LANG_ALL               },
   { "<=>", CT_COMPARE,      LANG_CPP               },
   { "<>=", CT_COMPARE,      LANG_D                 },
   { "===", CT_COMPARE,      LANG_D | LANG_ECMA     },
   { ">>=", CT_ASSIGN,       LANG_ALL               },
   { ">>>", CT_ARITH,        LANG_D | LANG_JAVA | LANG_PAWN | LANG_ECMA },
   { "?\?!", CT_ARITH,        LANG_DIG               },
   { "?\?'", CT_CARET,        LANG_DIG               },
   { "?\?(", CT_SQUARE_OPEN,  LANG_DIG               },
   { "?\?)", CT_SQUARE_CLOSE, LANG_DIG               },
   { "?\?-", CT_INV,          LANG_DIG               },
   { "?\?<", CT_BRACE_OPEN,   LANG_DIG               },
   { "?\?=", CT_POUND,        LANG_DIG               },
   { "?\?=", CT_COMPARE,      LANG_CS                },
   { "?\?>", CT_BRACE_CLOSE,  LANG_DIG               },
};

// A row here wins over its shorter prefixes when it is usable. With digraphs on, "<::>" in C gives
// one CT_TSQUARE. With them off, "<:" and "<::>" are both rejected and the result falls back to
// "<", CT_ANGLE_OPEN.
const chunk_tag_t symbols4[] =
{
   { "!<>=", CT_COMPARE,     LANG_D                 },
   { "%:%:", CT_PP,          LANG_DIG               },
   { "<::>", CT_TSQUARE,     LANG_DIG               },
   { ">>>=", CT_ASSIGN,      LANG_D | LANG_JAVA | LANG_PAWN },
   { "?\?!=", CT_ASSIGN,      LANG_DIG               },
   { "?\?'=", CT_ASSIGN,      LANG_DIG               },
   { "?\?=@", CT_POUND,       LANG_DIG               },
};

// No punctuator is five characters long.

const chunk_tag_t symbols6[] =
{
   { "?\?!?\?!", CT_BOOL,      LANG_DIG               },
   { "?\?(?\?)", CT_TSQUARE,   LANG_DIG               },
   { "?\?=?\?=", CT_PP,        LANG_DIG               },
};


// A view of one symbols table; it owns nothing and relies on the arrays having static lifetime.
struct row_table_t
{
   const chunk_tag_t *rows;
   std::size_t       count;
};

// N is deduced from the array, so the count follows when rows are added or removed; symbols4 gives
// 7.
template<std::size_t N>
constexpr row_table_t rows_of(const chunk_tag_t (&rows)[N])
{
   return(row_table_t{ rows, N });
}

// Indexed by text length minus one. The empty entry at index 4 stands for length five and keeps
// symbols6 at index 5, where punctuator_row_count(6) looks for it.
const row_table_t all_rows[] =
{
   rows_of(symbols1), rows_of(symbols2), rows_of(symbols3),
   rows_of(symbols4), { nullptr, 0 }, rows_of(symbols6),
};


/**
 * Adds the group of the characters at position depth of the given rows (all
 * sharing the same depth-character prefix) and, recursively, their child
 * groups. Returns the index of the group's first node.
 */
std::size_t build_group(std::vector<lookup_entry_t> &table, const std::vector<const chunk_tag_t *> &rows, std::size_t depth)
{
   std::vector<char> chars;

   for (const chunk_tag_t *row : rows)
   {
      // This is never the terminating zero: a row is handed to a deeper level only if it has a
      // character there.
      chars.push_back(row->tag[depth]);
   }
   // Compared as unsigned because plain char may be signed; find_punctuator searches with the same
   // order, and the two must agree.
   std::sort(chars.begin(), chars.end(), [](char a, char b)
   {
      return(static_cast<unsigned char>(a) < static_cast<unsigned char>(b));
   });
   // std::unique drops adjacent duplicates only, so the sort has to come first.
   chars.erase(std::unique(chars.begin(), chars.end()), chars.end());

   const std::size_t first = table.size();

   // The whole group gets its place before any child group is built. Siblings therefore stay
   // contiguous, as the binary search needs, and child groups land behind them.
   table.resize(first + chars.size());

   for (std::size_t i = 0; i < chars.size(); i++)
   {
      lookup_entry_t &node = table[first + i];
      node.ch            = chars[i];
      // Counts down to 0 at the last sibling: the 28 first characters give node 0 the value 27.
      // The lookup derives the end of a group from its first node.
      node.left_in_group = static_cast<char>(chars.size() - 1 - i);
      // Zero can mean "no child" because index 0 belongs to the top group, which is nobody's
      // child.
      node.next_idx      = 0;
      node.tag           = nullptr;
      node.tag2          = nullptr;
   }

   for (std::size_t i = 0; i < chars.size(); i++)
   {
      std::vector<const chunk_tag_t *> deeper;

      // Rows are visited in their given order and passed on in it, so the table order still
      // decides between tag and tag2 at deeper levels.
      for (const chunk_tag_t *row : rows)
      {
         if (row->tag[depth] != chars[i])
         {
            continue;
         }

         // The text ends at this node. A longer text goes to the child group instead, so one node
         // can both hold a row and lead on, as ">" does for ">>" and ">=".
         if (row->tag[depth + 1] == 0)
         {
            lookup_entry_t &node = table[first + i];

            if (node.tag == nullptr)
            {
               node.tag = row;
            }
            else
            {
               // A third row with the same text would overwrite the second, so a text may have two
               // rows at most.
               node.tag2 = row;
            }
         }
         else
         {
            deeper.push_back(row);
         }
      }

      if (!deeper.empty())
      {
         const std::size_t child = build_group(table, deeper, depth + 1);
         // The node is indexed afresh after the recursion, since growing the table may have moved
         // its storage and a reference taken earlier would dangle. The index is narrowed to 16
         // bits, which limits the table to 65536 nodes.
         table[first + i].next_idx = static_cast<std::uint16_t>(child);
      }
   }
   return(first);
}


std::vector<lookup_entry_t> build_punc_table()
{
   std::vector<const chunk_tag_t *> rows;

   for (const row_table_t &tab : all_rows)
   {
      for (std::size_t i = 0; i < tab.count; i++)
      {
         // The trie keeps these addresses, so they must point into the static arrays and not at
         // copies.
         rows.push_back(&tab.rows[i]);
      }
   }
   std::vector<lookup_entry_t> table;

   // Only spares reallocations; build_group stays correct if the table outgrows it.
   table.reserve(128);
   // Called on an empty table, so the top group starts at index 0, where find_punctuator begins.
   build_group(table, rows, 0);
   return(table);
}


//! A row is usable when it serves one of the languages and, for a digraph, digraphs are on.
inline bool row_matches(const chunk_tag_t *row, std::size_t lang_flags, bool digraphs)
{
   // The null test lets callers pass an unset tag or tag2. Masking with LANG_ALL keeps flag bits
   // outside it from counting as a shared language.
   return(  row != nullptr
         && (row->lang_flags & lang_flags & LANG_ALL) != 0
         && (  digraphs
            || (row->lang_flags & LANG_FLAG_DIGRAPH) == 0));
}

} // namespace


const std::vector<lookup_entry_t> &punc_table()
{
   // A local static is initialised once, even with concurrent first calls, and the returned
   // reference stays valid until static destruction.
   static const std::vector<lookup_entry_t> table = build_punc_table();

   return(table);
}


std::size_t punctuator_row_count(std::size_t length)
{
   // Length 0 must be caught here, as the unsigned length - 1 below would wrap around. Length 5
   // passes and yields 0 from the empty entry.
   if (  length < 1
      || length > 6)
   {
      return(0);
   }
   return(all_rows[length - 1].count);
}


// Walks the trie one character per level and remembers the last usable row, so a longer text that
// fails leaves the shorter match standing. For ">>x" in C, match becomes CT_ANGLE_CLOSE, then
// CT_SHIFT, and the missing "x" ends the walk with CT_SHIFT.
const chunk_tag_t *find_punctuator(const char *str, std::size_t lang_flags)
{
   if (  str == nullptr
      || str[0] == 0)
   {
      return(nullptr);
   }
   const std::vector<lookup_entry_t> &table = punc_table();
   const chunk_tag_t                 *match = nullptr;
   std::size_t                       group  = 0;

   const log_sev_t sev    = static_cast<log_sev_t>(255);
   const bool      log_on = log_sev_on(sev);

   // Six is the longest row text. Testing for zero before each step keeps the walk from reading
   // past the terminator.
   for (std::size_t i = 0; i < 6 && str[i] != 0; i++)
   {
      if (log_on)
      {
         log_rule3(sev, __func__, __LINE__, "enable_digraphs");
      }
      const bool          digraphs = quorvel::options::enable_digraphs();
      const unsigned char ch       = static_cast<unsigned char>(str[i]);

      // binary search of the group [group, group + left_in_group]
      std::size_t lo = group;
      // One past the last sibling, which is right only if group is the first node of its group.
      // For the top group this is 0 + 27 + 1 = 28.
      std::size_t hi = group + static_cast<unsigned char>(table[group].left_in_group) + 1;
      const lookup_entry_t *node = nullptr;

      while (lo < hi)
      {
         const std::size_t   mid    = lo + (hi - lo) / 2;
         const unsigned char mid_ch = static_cast<unsigned char>(table[mid].ch);

         if (mid_ch == ch)
         {
            node = &table[mid];
            break;
         }

         if (mid_ch < ch)
         {
            lo = mid + 1;
         }
         else
         {
            hi = mid;
         }
      }

      if (node == nullptr)
      {
         break;
      }

      if (row_matches(node->tag, lang_flags, digraphs))
      {
         match = node->tag;
      }
      else if (row_matches(node->tag2, lang_flags, digraphs))
      {
         match = node->tag2;
      }

      if (node->next_idx == 0)
      {
         break;
      }
      group = node->next_idx;
   }
   // Still null when no prefix had a usable row, as for a letter, or for "$" outside D.
   return(match);
}
