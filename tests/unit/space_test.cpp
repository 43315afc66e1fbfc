/**
 * The space rules (which rule wins for a pair, the fixed answers, the pair
 * tables, the rule trace), the spacing pass (columns, fusion protection,
 * trailing comments, virtual braces, nested parens, the Qt override) and
 * the two answering primitives.
 */
#include "space_support.h"

#include "add_space_table.h"
#include "indent.h"
#include "language_tools.h"
#include "log_levels.h"
#include "logger.h"

#include <cstdio>
#include <set>
#include <string>
#include <utility>

#include <gtest/gtest.h>

using namespace quorvel;
using space_support::set_option;
using space_support::spaced;

namespace
{

//! A template for the list's add operations: type and text at (line, col).
chunk_t model_chunk(c_token_t type, const char *text, std::size_t line, std::size_t col)
{
   chunk_t model;

   model.type         = type;
   model.str          = text;
   model.orig_line    = line;
   model.orig_col     = col;
   model.orig_col_end = col + std::strlen(text);
   model.column       = col;
   model.pp_level     = 0;
   return(model);
}


class SpaceRules : public space_support::SpacingTest
{
protected:
   //! Appends a chunk of the given type and text at (line, col) and returns it.
   chunk_t *add(c_token_t type, const char *text, std::size_t line, std::size_t col,
                c_token_t parent = CT_NONE, pcf_flags_t flags = pcf_flags_t())
   {
      chunk_t model = model_chunk(type, text, line, col);

      model.parent_type = parent;
      model.flags       = flags;
      return(chunk_add_before(&model, nullptr));
   }


   //! The answer of the rules for (first, second) and the minimum blank count.
   static std::pair<iarf_e, int> ask(chunk_t *first, chunk_t *second)
   {
      int          min_sp = -99;
      const iarf_e av     = do_space_ensured(first, second, min_sp);

      return(std::make_pair(av, min_sp));
   }
};


// A question mark directly followed by the colon is decided by the first of
// three options that is set, and never by the colon options.
TEST_F(SpaceRules, ShortTernaryTakesTheFirstOptionThatIsSet)
{
   chunk_t *q = add(CT_QUESTION, "?", 1, 3);
   chunk_t *c = add(CT_COND_COLON, ":", 1, 4);

   set_option("sp_cond_colon", "force");
   set_option("sp_cond_colon_before", "force");
   set_option("sp_cond_question", "add");
   EXPECT_EQ(IARF_ADD, ask(q, c).first);

   set_option("sp_cond_question_after", "remove");
   EXPECT_EQ(IARF_REMOVE, ask(q, c).first);

   set_option("sp_cond_ternary_short", "force");
   EXPECT_EQ(IARF_FORCE, ask(q, c).first);
}


TEST_F(SpaceRules, UnsetBeforeOptionFallsBackToTheGeneralOne)
{
   chunk_t *a = add(CT_WORD, "a", 1, 1);
   chunk_t *q = add(CT_QUESTION, "?", 1, 3);

   set_option("sp_cond_question", "remove");
   EXPECT_EQ(IARF_REMOVE, ask(a, q).first);
   set_option("sp_cond_question_before", "force");
   EXPECT_EQ(IARF_FORCE, ask(a, q).first);
}


// Each row: the pair's types, the options set, the answer and min_sp.
struct fixed_case_t
{
   const char *name;
   c_token_t  first;
   c_token_t  first_parent;
   c_token_t  second;
   const char *options;   // "name=value ..."
   iarf_e     answer;
};


const fixed_case_t fixed_cases[] =
{
   // a macro name never touches its body; ignore keeps the input
   { "macro remove",        CT_MACRO,      CT_NONE,    CT_NUMBER,      "sp_macro=remove",        IARF_FORCE  },
   { "macro ignore",        CT_MACRO,      CT_NONE,    CT_NUMBER,      "sp_macro=ignore",        IARF_IGNORE },
   { "macro func remove",   CT_FPAREN_CLOSE, CT_MACRO_FUNC, CT_WORD,   "sp_macro_func=remove",   IARF_FORCE  },
   // "case" keeps a blank before a label word or a number
   { "case label",          CT_CASE,       CT_NONE,    CT_WORD,        "sp_case_label=remove",   IARF_FORCE  },
   { "case number",         CT_CASE,       CT_NONE,    CT_NUMBER,      "sp_case_label=ignore",   IARF_ADD    },
   // the token-pasting operator is decided before any word rule
   { "## after word",       CT_WORD,       CT_NONE,    CT_PP,          "sp_pp_concat=remove",    IARF_REMOVE },
   { "word after ##",       CT_PP,         CT_NONE,    CT_WORD,        "sp_pp_concat=force",     IARF_FORCE  },
   // a comma before ">" keeps the input, whatever the angle options say
   { "comma before >",      CT_COMMA,      CT_NONE,    CT_ANGLE_CLOSE, "sp_inside_angle=remove", IARF_IGNORE },
   { "return",              CT_RETURN,     CT_NONE,    CT_WORD,        "",                       IARF_FORCE  },
   { "sizeof word",         CT_SIZEOF,     CT_NONE,    CT_WORD,        "",                       IARF_FORCE  },
   { "two signs",           CT_NEG,        CT_NONE,    CT_NEG,         "sp_sign=remove",         IARF_ADD    },
   { "else if",             CT_ELSE,       CT_NONE,    CT_ELSEIF,      "",                       IARF_FORCE  },
   { "keyword before ::",   CT_NEW,        CT_NONE,    CT_DC_MEMBER,   "sp_before_dc=remove",    IARF_FORCE  },
   { "space chunk",         CT_WORD,       CT_NONE,    CT_SPACE,       "",                       IARF_REMOVE },
   { "before newline",      CT_WORD,       CT_NONE,    CT_NEWLINE,     "",                       IARF_REMOVE },
   { "after vbrace open",   CT_VBRACE_OPEN, CT_NONE,   CT_WORD,        "",                       IARF_FORCE  },
   { "ignored text",        CT_IGNORED,    CT_NONE,    CT_WORD,        "",                       IARF_REMOVE },
   { "class keyword",       CT_CLASS,      CT_NONE,    CT_TYPE,        "",                       IARF_FORCE  },
   // plain ")(" loses any blank unless it closes a cast
   { ")(",                  CT_PAREN_CLOSE, CT_NONE,   CT_PAREN_OPEN,  "sp_cparen_oparen=force", IARF_REMOVE },
   { "cast )(",             CT_PAREN_CLOSE, CT_C_CAST, CT_PAREN_OPEN,  "sp_after_cast=force",    IARF_FORCE  },
   { "fparen )(",           CT_FPAREN_CLOSE, CT_NONE,  CT_FPAREN_OPEN, "sp_cparen_oparen=force", IARF_FORCE  },
   // a receiver word must stay apart from the message name
   { "oc receiver",         CT_WORD,       CT_NONE,    CT_OC_MSG_FUNC, "sp_after_oc_msg_receiver=remove", IARF_FORCE },
   { "oc receiver )",       CT_PAREN_CLOSE, CT_NONE,   CT_OC_MSG_FUNC, "sp_after_oc_msg_receiver=remove", IARF_REMOVE },
   // ">" before "&", "*", "{" or ")" is not decided by sp_after_angle
   { "> before *",          CT_ANGLE_CLOSE, CT_NONE,   CT_PTR_TYPE,    "sp_after_angle=force",   IARF_IGNORE },
   // a type before a function name never touches it
   { "type func",           CT_TYPE,       CT_NONE,    CT_FUNC_DEF,    "sp_type_func=remove",    IARF_FORCE  },
   { "star func",           CT_PTR_TYPE,   CT_NONE,    CT_FUNC_DEF,    "sp_type_func=remove",    IARF_REMOVE },
   // the default pair tables and the last default
   { "access colon",        CT_WORD,       CT_NONE,    CT_ACCESS_COLON, "",                      IARF_REMOVE },
   { "label colon",         CT_NUMBER,     CT_NONE,    CT_LABEL_COLON, "",                       IARF_REMOVE },
   { "word word",           CT_WORD,       CT_NONE,    CT_WORD,        "",                       IARF_ADD    },
   { "number unit",         CT_NUMBER,     CT_NONE,    CT_WORD,        "",                       IARF_ADD    },
   { "form feed",           CT_FORM_FEED,  CT_NONE,    CT_WORD,        "",                       IARF_IGNORE },
   { "macro call",          CT_MACRO_FUNC_CALL, CT_NONE, CT_FPAREN_OPEN, "",                     IARF_IGNORE },
   { "unknown pair",        CT_WORD,       CT_NONE,    CT_PAREN_OPEN,  "",                       IARF_ADD    },
};


TEST_F(SpaceRules, FixedAnswersAndTables)
{
   for (const fixed_case_t &row : fixed_cases)
   {
      SCOPED_TRACE(row.name);
      test_support::clear_chunk_list();
      test_support::reset_all_options();

      space_support::set_options(row.options);
      chunk_t *first  = add(row.first, "a", 1, 1, row.first_parent);
      chunk_t *second = add(row.second, "b", 1, 3);

      EXPECT_EQ(row.answer, ask(first, second).first);
   }
}


// The braces of a struct initialiser keep their input spacing; a struct
// body follows the struct option.
TEST_F(SpaceRules, StructInitialiserBracesKeepTheInput)
{
   chunk_t *eq    = add(CT_ASSIGN, "=", 1, 1);
   chunk_t *open  = add(CT_BRACE_OPEN, "{", 1, 3, CT_STRUCT);
   chunk_t *one   = add(CT_NUMBER, "1", 1, 5);
   chunk_t *close = add(CT_BRACE_CLOSE, "}", 1, 7, CT_STRUCT);

   set_option("sp_inside_braces_struct", "remove");
   EXPECT_EQ(IARF_IGNORE, ask(open, one).first);
   EXPECT_EQ(IARF_IGNORE, ask(one, close).first);

   eq->type = CT_WORD;   // now the braces hold a struct body
   EXPECT_EQ(IARF_REMOVE, ask(open, one).first);
   EXPECT_EQ(IARF_REMOVE, ask(one, close).first);
}


// Inside a decltype an unset type-brace option leaves a type before a
// braced list to the later rules.
TEST_F(SpaceRules, TypeBeforeBracedListInsideDecltype)
{
   chunk_t *type  = add(CT_TYPE, "T", 1, 1, CT_DECLTYPE);
   chunk_t *brace = add(CT_BRACE_OPEN, "{", 1, 3, CT_BRACED_INIT_LIST);

   set_option("sp_after_type", "remove");
   EXPECT_EQ(IARF_REMOVE, ask(type, brace).first);
   set_option("sp_type_brace_init_lst", "force");
   EXPECT_EQ(IARF_FORCE, ask(type, brace).first);

   type->parent_type = CT_NONE;
   set_option("sp_type_brace_init_lst", "ignore");
   EXPECT_EQ(IARF_IGNORE, ask(type, brace).first);
}


TEST_F(SpaceRules, TablesShareNoPairAndMatchTheirSizes)
{
   EXPECT_EQ(300u, add_space_table_size);
   EXPECT_EQ(35u, no_space_table_size);

   std::set<std::pair<int, int> > add_pairs;

   for (std::size_t i = 0; i < add_space_table_size; ++i)
   {
      EXPECT_TRUE(add_pairs.insert({ add_space_table[i].first, add_space_table[i].second }).second)
         << "doubled row " << i;
   }

   for (std::size_t i = 0; i < no_space_table_size; ++i)
   {
      EXPECT_EQ(0u, add_pairs.count({ no_space_table[i].first, no_space_table[i].second })) << "row " << i;
   }
}


// The plain ")" before a word: no blank in D (the no-blank table), the
// option in the other languages, and a type gets one blank from the table.
TEST_F(SpaceRules, ParenCloseBeforeWordByLanguage)
{
   chunk_t *close = add(CT_PAREN_CLOSE, ")", 1, 1);
   chunk_t *word  = add(CT_WORD, "b", 1, 3);

   set_option("sp_after_type", "force");
   cpd.lang_flags = LANG_D;
   EXPECT_EQ(IARF_REMOVE, ask(close, word).first);
   cpd.lang_flags = LANG_C;
   EXPECT_EQ(IARF_FORCE, ask(close, word).first);

   word->type = CT_TYPE;
   EXPECT_EQ(IARF_ADD, ask(close, word).first);
}


// Removing the blank in "< ::" would form the "<:" digraph.
TEST_F(SpaceRules, AngleBeforeScopeKeepsInputWithoutDigraphs)
{
   chunk_t *open = add(CT_ANGLE_OPEN, "<", 1, 1);
   chunk_t *dc   = add(CT_DC_MEMBER, "::", 1, 3);

   set_option("sp_inside_angle", "remove");
   EXPECT_EQ(IARF_IGNORE, ask(open, dc).first);
   set_option("enable_digraphs", "true");
   EXPECT_EQ(IARF_REMOVE, ask(open, dc).first);
   set_option("sp_inside_angle", "force");
   set_option("enable_digraphs", "false");
   EXPECT_EQ(IARF_FORCE, ask(open, dc).first);
}


TEST_F(SpaceRules, EmptySquaresMadeOfTwoChunks)
{
   chunk_t *open  = add(CT_SQUARE_OPEN, "[", 1, 1);
   chunk_t *close = add(CT_SQUARE_CLOSE, "]", 1, 2);

   set_option("sp_inside_square", "force");
   set_option("sp_inside_square_empty", "remove");
   EXPECT_EQ(IARF_REMOVE, ask(open, close).first);
   set_option("sp_inside_square_empty", "ignore");
   EXPECT_EQ(IARF_IGNORE, ask(open, close).first);
}


// A boolean operator at a line break keeps a blank when operators are
// positioned at breaks, unless the option removes it.
TEST_F(SpaceRules, BoolAtLineBreak)
{
   chunk_t *a    = add(CT_WORD, "a", 1, 1);
   chunk_t *op   = add(CT_BOOL, "&&", 2, 1);

   set_option("pos_bool", "lead");
   set_option("sp_bool", "ignore");
   EXPECT_EQ(IARF_ADD, ask(a, op).first);
   set_option("sp_bool", "remove");
   EXPECT_EQ(IARF_REMOVE, ask(a, op).first);
   set_option("sp_bool", "ignore");
   set_option("pos_bool", "ignore");
   EXPECT_EQ(IARF_IGNORE, ask(a, op).first);

   op->orig_line = 1;
   set_option("pos_bool", "lead");
   EXPECT_EQ(IARF_IGNORE, ask(a, op).first);
}


TEST_F(SpaceRules, NullableMarkSticksToItsType)
{
   chunk_t *type = add(CT_TYPE, "int", 1, 1);
   chunk_t *mark = add(CT_PTR_TYPE, "?", 1, 5);

   set_option("sp_before_ptr_star", "force");
   cpd.lang_flags = LANG_CS;
   EXPECT_EQ(IARF_REMOVE, ask(type, mark).first);
   cpd.lang_flags = LANG_CPP;
   EXPECT_EQ(IARF_FORCE, ask(type, mark).first);
}


TEST_F(SpaceRules, MinimumBlanks)
{
   chunk_t *colon = add(CT_CONSTR_COLON, ":", 1, 1);
   chunk_t *name  = add(CT_WORD, "b", 1, 3);

   EXPECT_EQ(1, ask(colon, name).second);

   set_option("sp_after_constr_colon", "force");
   set_option("indent_ctor_init_leading", "3");
   EXPECT_EQ(std::make_pair(IARF_FORCE, 2), ask(colon, name));
   set_option("indent_ctor_init_leading", "0");
   EXPECT_EQ(std::make_pair(IARF_FORCE, -1), ask(colon, name));
   EXPECT_EQ(1u, space_needed(colon, name));

   chunk_t *semi = add(CT_SEMICOLON, ";", 1, 5);
   chunk_t *cmt  = add(CT_COMMENT_CPP, "// c", 1, 7, CT_COMMENT_END);

   set_option("sp_before_tr_emb_cmt", "add");
   set_option("sp_num_before_tr_emb_cmt", "4");
   EXPECT_EQ(std::make_pair(IARF_ADD, 4), ask(semi, cmt));
   EXPECT_EQ(4u, space_needed(semi, cmt));
}


// Without the embedded-comment option a trailing comment keeps its input
// gap: none, exactly one, or at least one.
TEST_F(SpaceRules, TrailingCommentFollowsItsInputGap)
{
   chunk_t *semi = add(CT_SEMICOLON, ";", 1, 1);
   chunk_t *cmt  = add(CT_COMMENT_CPP, "// c", 1, 2, CT_COMMENT_END);

   cmt->orig_prev_sp = 0;
   EXPECT_EQ(IARF_REMOVE, ask(semi, cmt).first);
   cmt->orig_prev_sp = 1;
   EXPECT_EQ(IARF_FORCE, ask(semi, cmt).first);
   cmt->orig_prev_sp = 5;
   EXPECT_EQ(IARF_ADD, ask(semi, cmt).first);
}


TEST_F(SpaceRules, ForcedSpaceAddsTheAddBit)
{
   chunk_t *a = add(CT_WORD, "a", 1, 1);
   chunk_t *b = add(CT_WORD, "b", 1, 3);

   EXPECT_EQ(IARF_IGNORE, ensure_force_space(a, b, IARF_IGNORE));
   EXPECT_EQ(IARF_REMOVE, ensure_force_space(a, b, IARF_REMOVE));

   a->flags |= PCF_FORCE_SPACE;
   EXPECT_EQ(IARF_ADD, ensure_force_space(a, b, IARF_IGNORE));
   EXPECT_EQ(IARF_FORCE, ensure_force_space(a, b, IARF_REMOVE));
   EXPECT_EQ(IARF_FORCE, ensure_force_space(a, b, IARF_FORCE));
   EXPECT_EQ(IARF_ADD, ensure_force_space(a, b, IARF_ADD));
}


// The comment after #endif becomes an endif comment the first time its pair
// is asked, also when only a column primitive asks.
TEST_F(SpaceRules, EndifCommentIsRetyped)
{
   chunk_t *endif = add(CT_PP_ENDIF, "endif", 1, 2);
   chunk_t *cmt   = add(CT_COMMENT_CPP, "// x", 1, 9, CT_COMMENT_END);

   cmt->orig_prev_sp = 2;
   EXPECT_EQ(1u, space_needed(endif, cmt));
   EXPECT_EQ(CT_COMMENT_CPP, cmt->type);

   set_option("sp_endif_cmt", "remove");
   EXPECT_EQ(0u, space_needed(endif, cmt));
   EXPECT_EQ(CT_COMMENT_ENDIF, cmt->type);
}


// An Objective-C class colon follows the Objective-C colon options only
// while no @interface or @implementation stands before it at its level.
TEST_F(SpaceRules, ObjectiveCClassColonBeforeAnyInterface)
{
   cpd.lang_flags = LANG_OC;
   chunk_t *name  = add(CT_OC_CLASS, "A", 3, 1);
   chunk_t *colon = add(CT_CLASS_COLON, ":", 3, 3, CT_OC_CLASS);
   chunk_t *base  = add(CT_TYPE, "B", 3, 5);

   set_option("sp_after_oc_colon", "remove");
   set_option("sp_before_oc_colon", "remove");
   EXPECT_EQ(IARF_REMOVE, ask(colon, base).first);
   EXPECT_EQ(IARF_REMOVE, ask(name, colon).first);

   // an interface later in the file does not count
   add(CT_OC_INTF, "@interface", 5, 1);
   space_forget_file();
   EXPECT_EQ(IARF_REMOVE, ask(colon, base).first);

   // one before it at its level does (the table then gives a blank)
   chunk_t model = *name;
   model.type     = CT_OC_IMPL;
   model.str      = "@implementation";
   model.orig_line = 2;
   chunk_add_before(&model, name);
   space_forget_file();
   EXPECT_EQ(IARF_ADD, ask(colon, base).first);
   EXPECT_EQ(IARF_ADD, ask(name, colon).first);
}


TEST_F(SpaceRules, QtEndOfMacroAtItsOwnLevel)
{
   chunk_t *inner = add(CT_FPAREN_CLOSE, ")", 1, 10);
   chunk_t *outer = add(CT_FPAREN_CLOSE, ")", 1, 11);

   outer->level = 1;
   restoreValues = false;
   ask(inner, outer);
   EXPECT_FALSE(restoreValues);   // no override active

   set_option("use_options_overriding_for_qt_macros", "true");
   save_set_options_for_QT(1);
   ask(inner, outer);
   EXPECT_TRUE(restoreValues);
   restore_options_for_QT();

   save_set_options_for_QT(2);
   ask(inner, outer);
   EXPECT_FALSE(restoreValues);   // another level
   restore_options_for_QT();
}


// The deciding rule is recorded on the left chunk only while a tracking
// file is named; fixed answers record nothing, the table rules do.
TEST_F(SpaceRules, RuleTraceOnTheLeftChunk)
{
   chunk_t *a  = add(CT_WORD, "a", 1, 1);
   chunk_t *eq = add(CT_ASSIGN, "=", 1, 3);
   chunk_t *b  = add(CT_WORD, "b", 1, 5);
   chunk_t *nl = add(CT_NEWLINE, "\n", 1, 6);

   ask(a, eq);
   EXPECT_EQ(nullptr, a->tracking());

   char name[] = "page.html";
   cpd.tracking_file = name;
   ask(a, eq);
   ask(eq, b);
   ask(b, nl);          // fixed answer
   ask(a, b);           // from the pair table
   cpd.tracking_file = nullptr;

   ASSERT_NE(nullptr, a->tracking());
   ASSERT_EQ(2u, a->tracking()->size());
   EXPECT_STREQ("sp_assign", (*a->tracking())[0].second);
   EXPECT_STREQ("ADD from add_space_table", (*a->tracking())[1].second);
   EXPECT_LT((*a->tracking())[0].first, (*a->tracking())[1].first);
   ASSERT_NE(nullptr, eq->tracking());
   EXPECT_STREQ("sp_assign", (*eq->tracking())[0].second);
   EXPECT_EQ(nullptr, b->tracking());
}


TEST_F(SpaceRules, UnknownPairIsReportedInTheLog)
{
   chunk_t *a = add(CT_WORD, "a", 1, 1);
   chunk_t *b = add(CT_PAREN_OPEN, "(", 1, 3);

   std::FILE *log = std::tmpfile();
   ASSERT_NE(nullptr, log);
   log_init(log);
   log_set_sev(LSPACE, true);
   EXPECT_EQ(IARF_ADD, ask(a, b).first);
   log_flush(true);
   log_init(stderr);

   const std::string text = test_support::read_stream(log);
   std::fclose(log);

   EXPECT_NE(std::string::npos, text.find("WARNING: unrecognize do_space:\n"));
   EXPECT_NE(std::string::npos, text.find("   Please make a call at "));
   EXPECT_NE(std::string::npos, text.find("   {WORD,    PAREN_OPEN},\n"));
   EXPECT_NE(std::string::npos, text.find("   in the file <Path_to_quorvel>/src/add_space_table\n"));
   EXPECT_EQ(0, cpd.error_count);
}


// An ignored pair counts the input blank for the blank count even across
// lines, but for the column distance only on one input line.
TEST_F(SpaceRules, PrimitivesOnAnIgnoredPair)
{
   chunk_t *a = add(CT_PP_IGNORE, "ab", 1, 1);
   chunk_t *b = add(CT_PP_IGNORE, "cd", 1, 5);
   chunk_t *c = add(CT_PP_IGNORE, "ef", 2, 9);
   chunk_t *d = add(CT_PP_IGNORE, "gh", 2, 11);

   EXPECT_EQ(1u, space_needed(a, b));
   EXPECT_EQ(3u, space_col_align(a, b));
   EXPECT_EQ(1u, space_needed(b, c));
   EXPECT_EQ(2u, space_col_align(b, c));
   EXPECT_EQ(0u, space_needed(c, d));
   EXPECT_EQ(2u, space_col_align(c, d));

   d->type = CT_SEMICOLON;   // before a semicolon: removed by default
   EXPECT_EQ(0u, space_needed(c, d));
   set_option("sp_before_semi", "force");
   EXPECT_EQ(1u, space_needed(c, d));
   EXPECT_EQ(3u, space_col_align(c, d));
}


// Between space_memo_open and space_memo_close the column distance of a
// pair is worked out once and given again until something it depends on
// changes through the chunk list's operations or space_memo_forget.
TEST_F(SpaceRules, KeptAnswersFollowWhatTheyDependOn)
{
   set_option("sp_assign", "force");
   set_option("sp_before_semi", "remove");
   chunk_t *a = add(CT_WORD, "a", 1, 1);
   chunk_t *b = add(CT_ASSIGN, "=", 1, 3);

   add(CT_WORD, "b", 1, 5);

   space_memo_open();
   EXPECT_EQ(2u, space_col_align(a, b));

   // a direct change is not seen: the answer is kept ...
   b->type = CT_SEMICOLON;
   EXPECT_EQ(2u, space_col_align(a, b));
   // ... until the pass says so
   space_memo_forget();
   EXPECT_EQ(1u, space_col_align(a, b));

   // a type change through the list's operation is seen at once
   set_chunk_type(b, CT_ASSIGN);
   EXPECT_EQ(2u, space_col_align(a, b));
   set_chunk_type(b, CT_SEMICOLON);
   EXPECT_EQ(1u, space_col_align(a, b));

   // the force-space flag applies on top of a kept answer
   chunk_flags_set(a, PCF_FORCE_SPACE);
   EXPECT_EQ(2u, space_col_align(a, b));
   chunk_flags_clr(a, PCF_FORCE_SPACE);
   EXPECT_EQ(1u, space_col_align(a, b));

   // flags that only record placement change nothing
   chunk_flags_set(a, PCF_WAS_ALIGNED);
   EXPECT_EQ(1u, space_col_align(a, b));

   // any marking flag starts afresh, and with it the direct change is seen
   b->type = CT_ASSIGN;
   chunk_flags_set(b, PCF_EXPR_START);
   EXPECT_EQ(2u, space_col_align(a, b));

   // a chunk put between the two: the pair is a new one
   const chunk_t model = model_chunk(CT_SEMICOLON, ";", 1, 2);
   chunk_t       *semi = chunk_add_after(&model, a);

   EXPECT_EQ(1u, space_col_align(a, semi));

   // a pair that is not adjacent is always asked afresh
   EXPECT_EQ(2u, space_col_align(semi, b));
   space_memo_close();

   // closed: every change is seen
   semi->type = CT_ASSIGN;
   EXPECT_EQ(2u, space_col_align(a, semi));
   semi->type = CT_SEMICOLON;
   EXPECT_EQ(1u, space_col_align(a, semi));
}


// Answers are not kept while the space rules are traced for the tracking
// page: every question records its rule on the left chunk.
TEST_F(SpaceRules, NothingIsKeptForTheTrackingPage)
{
   set_option("sp_before_semi", "remove");
   chunk_t *a = add(CT_WORD, "a", 1, 1);
   chunk_t *b = add(CT_SEMICOLON, ";", 1, 3);

   char name[] = "page.html";
   cpd.tracking_file = name;
   space_memo_open();
   EXPECT_EQ(1u, space_col_align(a, b));
   EXPECT_EQ(1u, space_col_align(a, b));
   b->type = CT_WORD;                     // two words: always a blank
   EXPECT_EQ(2u, space_col_align(a, b));
   space_memo_close();
   cpd.tracking_file = nullptr;

   ASSERT_NE(nullptr, a->tracking());
   EXPECT_EQ(3u, a->tracking()->size());
}


// ------------------------------------------------------------------------
// The spacing pass

class SpacePass : public space_support::SpacingTest
{
protected:
   //! The first line of text after the nested-paren step and the spacing pass.
   static std::string balanced(std::size_t lang, const char *text, const char *marks = "")
   {
      space_support::parse(lang, text);
      space_support::apply_marks(marks);
      space_text_balance_nested_parens();
      space_text();
      return(space_support::output_line());
   }
};


// The spacing pass hands the directives it met to the passes of its memo
// window, only while nothing changed the list or the types since.
TEST_F(SpacePass, DirectivesAreHandedOnWhileTheListStaysAsItWas)
{
   space_support::parse(LANG_C, "#if A\nint x;\n#endif\n#define B 1\n");

   // outside a memo window the pass hands nothing on
   space_text();
   EXPECT_EQ(nullptr, space_text_directives());

   space_memo_open();
   space_text();
   const std::vector<chunk_t *> *known = space_text_directives();

   ASSERT_NE(nullptr, known);
   std::vector<chunk_t *> walked;

   for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = chunk_get_next(pc))
   {
      if (pc->type == CT_PREPROC)
      {
         walked.push_back(pc);
      }
   }
   EXPECT_EQ(3u, walked.size());
   EXPECT_EQ(walked, *known);

   // moving chunks and setting placement flags keep it
   reindent_line(test_support::find_chunk("int"), 5);
   chunk_flags_set(test_support::find_chunk("int"), PCF_DONT_INDENT);
   EXPECT_NE(nullptr, space_text_directives());

   // a type change or a new chunk ends it
   set_chunk_type(test_support::find_chunk("x"), CT_FUNC_CALL);
   EXPECT_EQ(nullptr, space_text_directives());
   space_text();
   ASSERT_NE(nullptr, space_text_directives());
   const chunk_t model = model_chunk(CT_PREPROC, "#", 2, 1);

   chunk_add_before(&model, test_support::find_chunk("int"));
   EXPECT_EQ(nullptr, space_text_directives());

   // and so does the end of the window
   space_text();
   ASSERT_NE(nullptr, space_text_directives());
   space_memo_close();
   EXPECT_EQ(nullptr, space_text_directives());
}


TEST_F(SpacePass, AddKeepsWiderGapsAndForceMakesOne)
{
   set_option("sp_assign", "add");
   EXPECT_EQ("a  =  b;", spaced(LANG_C, "a  =  b;\n"));
   EXPECT_EQ("a = b;", spaced(LANG_C, "a=b;\n"));
   set_option("sp_assign", "force");
   EXPECT_EQ("a = b;", spaced(LANG_C, "a  =  b;\n"));
   set_option("sp_assign", "remove");
   EXPECT_EQ("a=b;", spaced(LANG_C, "a  =  b;\n"));
}


// Additions keep their blanks while products lose theirs.
TEST_F(SpacePass, AdditiveOperatorsApart)
{
   set_option("sp_arith", "remove");
   set_option("sp_arith_additive", "force");
   EXPECT_EQ("x = a + b*c - d;", spaced(LANG_C, "x = a+b * c-d;\n", "+=ARITH *=ARITH -=ARITH"));
}


TEST_F(SpacePass, LineStartsKeepTheirColumn)
{
   spaced(LANG_C, "a = 1;\n      b  =  2;\n");
   EXPECT_EQ("      b  =  2;", space_support::output_line(2));

   set_option("sp_assign", "force");
   spaced(LANG_C, "a = 1;\n      b  =  2;\n");
   EXPECT_EQ("      b = 2;", space_support::output_line(2));
}


// Chunks that would read as one token keep a blank, whatever the rules say.
TEST_F(SpacePass, NothingFuses)
{
   // two words
   set_option("sp_after_type", "remove");
   EXPECT_EQ("int a;", spaced(LANG_C, "int  a;\n"));

   // the colon of a conditional before "::"
   set_option("sp_cond_colon", "remove");
   EXPECT_EQ("x = a ? b: ::c;", spaced(LANG_CPP, "x = a ? b : ::c;\n", "?=QUESTION :=COND_COLON"));

   // a minus before a minus
   set_option("sp_arith", "remove");
   set_option("sp_sign", "remove");
   EXPECT_EQ("x = a- -b;", spaced(LANG_C, "x = a - -b;\n", "-=ARITH -#1=NEG"));
   EXPECT_TRUE(test_support::find_chunk("-")->flags.test(PCF_FORCE_SPACE));

   // the flag is decided again on each run
   EXPECT_EQ("x = a-b;", spaced(LANG_C, "x = a - b;\n", "-=ARITH"));
   EXPECT_FALSE(test_support::find_chunk("-")->flags.test(PCF_FORCE_SPACE));
}


// Two closing angles of template lists may touch where ">>" closing them is allowed.
TEST_F(SpacePass, DoubleAngleClose)
{
   const char *text  = "A<B<C> > x;\n";
   const char *marks = "<=ANGLE_OPEN <#1=ANGLE_OPEN >=ANGLE_CLOSE >#1=ANGLE_CLOSE";

   set_option("sp_angle_shift", "remove");
   EXPECT_EQ("A<B<C> > x;", spaced(LANG_CPP, text, marks));
   set_option("sp_permit_cpp11_shift", "true");
   EXPECT_EQ("A<B<C>> x;", spaced(LANG_CPP, text, marks));
   set_option("sp_permit_cpp11_shift", "false");
   EXPECT_EQ("A<B<C>> x;", spaced(LANG_JAVA, text, marks));
}


TEST_F(SpacePass, TrailingCommentStaysWhenTheCodeShrinks)
{
   set_option("sp_assign", "remove");
   set_option("sp_before_tr_emb_cmt", "ignore");
   EXPECT_EQ("a=b;     // c", spaced(LANG_C, "a = b;   // c\n"));

   // with relative comments it keeps its distance to the code
   set_option("indent_relative_single_line_comments", "true");
   EXPECT_EQ("a=b;   // c", spaced(LANG_C, "a = b;   // c\n"));

   // a comment that the code pushes right follows the rules
   set_option("indent_relative_single_line_comments", "false");
   set_option("sp_assign", "force");
   EXPECT_EQ("a = b; // c", spaced(LANG_C, "a=b; // c\n"));
}


TEST_F(SpacePass, VirtualBracesSkipped)
{
   // without skipping, the virtual brace after ")" decides: one blank
   set_option("sp_after_sparen", "remove");
   EXPECT_EQ("if (a) b;", spaced(LANG_C, "if (a)  b;\n"));

   set_option("sp_skip_vbrace_tokens", "true");
   EXPECT_EQ("if (a)b;", spaced(LANG_C, "if (a)  b;\n"));

   chunk_t *close = test_support::find_chunk(")");
   ASSERT_NE(nullptr, close->next);
   ASSERT_EQ(CT_VBRACE_OPEN, close->next->type);
   EXPECT_EQ(close->column + 1, close->next->column);
}


TEST_F(SpacePass, BalancedNestedParens)
{
   set_option("sp_balance_nested_parens", "true");

   EXPECT_EQ("x = ( (a) );", balanced(LANG_C, "x = ((a));\n"));
   EXPECT_EQ("f( (a) );", balanced(LANG_C, "f((a));\n", "f=FUNC_CALL (=FPAREN_OPEN )#1=FPAREN_CLOSE"));

   // blanks that are already there are not doubled
   EXPECT_EQ("x = ( (a) );", balanced(LANG_C, "x = ( (a) );\n"));
}


TEST_F(SpacePass, SpaceChunkAfter)
{
   test_support::tokenize_text(LANG_C, "a b\n");
   chunk_t *a = test_support::find_chunk("a");

   space_add_after(a, 3);
   ASSERT_EQ(CT_SPACE, a->next->type);
   EXPECT_EQ("   ", test_support::plain(a->next));
   EXPECT_EQ(a->orig_line, a->next->orig_line);
   EXPECT_EQ(a->column + 1, a->next->column);

   space_add_after(a, 2);     // a longer run keeps its length
   EXPECT_EQ(3u, a->next->len());
   space_add_after(a, 40);    // at most 16 blanks
   EXPECT_EQ(16u, a->next->len());

   chunk_t *b = test_support::find_chunk("b");
   space_add_after(b, 1);     // before a newline: nothing
   EXPECT_EQ(CT_NEWLINE, b->next->type);
}


// Inside SIGNAL(...) and SLOT(...) the eleven overridden options remove
// blanks; the configured values come back after the macro, also when the
// argument list is not typed as function parens.
TEST_F(SpacePass, QtMacroArgumentsAreCompact)
{
   const char *text  = "connect(a, SIGNAL(f(int, char)), b, SLOT(g(int)));\n";
   const char *names = "connect=FUNC_CALL SIGNAL=FUNC_CALL f=FUNC_CALL SLOT=FUNC_CALL g=FUNC_CALL ";
   const std::string marks = std::string(names)
                             + "(=FPAREN_OPEN (#1=FPAREN_OPEN (#2=FPAREN_OPEN (#3=FPAREN_OPEN (#4=FPAREN_OPEN "
                               ")=FPAREN_CLOSE )#1=FPAREN_CLOSE )#2=FPAREN_CLOSE )#3=FPAREN_CLOSE )#4=FPAREN_CLOSE";

   set_option("sp_after_comma", "force");
   set_option("use_options_overriding_for_qt_macros", "true");
   EXPECT_EQ("connect(a, SIGNAL(f(int,char)), b, SLOT(g(int)));", spaced(LANG_CPP, text, marks));
   EXPECT_FALSE(QT_SIGNAL_SLOT_found);
   EXPECT_EQ(IARF_FORCE, options::sp_after_comma());
   EXPECT_TRUE(test_support::find_chunk("char")->flags.test(PCF_IN_QT_MACRO));
   EXPECT_FALSE(test_support::find_chunk("b")->flags.test(PCF_IN_QT_MACRO));

   // plain parens: the override still ends with the macro
   EXPECT_EQ("connect(a, SIGNAL(f(int,char)), b, SLOT(g(int)));", spaced(LANG_CPP, text, names));
   EXPECT_FALSE(QT_SIGNAL_SLOT_found);

   set_option("use_options_overriding_for_qt_macros", "false");
   EXPECT_EQ("connect(a, SIGNAL(f(int, char)), b, SLOT(g(int)));", spaced(LANG_CPP, text, marks));
}


// The macro's closing paren first on its line still ends the override.
TEST_F(SpacePass, QtMacroClosedOnTheNextLine)
{
   set_option("sp_after_comma", "force");
   set_option("use_options_overriding_for_qt_macros", "true");
   spaced(LANG_CPP, "x(SIGNAL(f(int,char)\n), a,b);\n", "x=FUNC_CALL SIGNAL=FUNC_CALL f=FUNC_CALL");
   EXPECT_EQ("x(SIGNAL(f(int,char)", space_support::output_line(1));
   EXPECT_EQ("), a, b);", space_support::output_line(2));
   EXPECT_FALSE(QT_SIGNAL_SLOT_found);
}


TEST_F(SpacePass, QtWordWithoutArgumentsIsNoMacro)
{
   set_option("sp_after_comma", "force");
   set_option("use_options_overriding_for_qt_macros", "true");
   EXPECT_EQ("x = SIGNAL; f(a, b);", spaced(LANG_CPP, "x = SIGNAL; f(a,b);\n", "f=FUNC_CALL"));
   EXPECT_FALSE(QT_SIGNAL_SLOT_found);
   EXPECT_FALSE(test_support::find_chunk("SIGNAL")->flags.test(PCF_IN_QT_MACRO));
}


TEST_F(SpacePass, QtBalancingBlanksTakenOut)
{
   set_option("sp_balance_nested_parens", "true");
   set_option("use_options_overriding_for_qt_macros", "true");

   EXPECT_EQ("x( SIGNAL((a)), (b) );", balanced(LANG_CPP, "x(SIGNAL((a)), (b));\n", "x=FUNC_CALL SIGNAL=FUNC_CALL"));
}


TEST_F(SpacePass, EmptyAndOneChunkLists)
{
   test_support::clear_chunk_list();
   space_text();
   space_text_balance_nested_parens();

   test_support::tokenize_text(LANG_C, "x");
   space_text();
   EXPECT_EQ("x", space_support::output_line());

   test_support::tokenize_text(LANG_C, "((");
   space_text_balance_nested_parens();
   space_text();
   EXPECT_EQ("( (", space_support::output_line());
}

} // namespace
