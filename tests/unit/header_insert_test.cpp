/**
 * Insertion of the file header and footer and of the function, class and
 * Objective-C message headers, and the keyword substitution in comments. The file texts go through the tokenizer;
 * the declaration lists are built by hand with the types, levels and
 * flags the marking passes would give them.
 */
#include "chunk_list.h"
#include "options.h"
#include "output.h"
#include "quorvel.h"
#include "tokenize.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

using namespace quorvel;


namespace
{

// Each char becomes one int, so the texts have to stay ASCII: a UTF-8 sequence would arrive as
// several values instead of one code point. Both tokenize() and the data member of file_mem take
// their text in this form.
std::deque<int> code_points(const std::string &text)
{
   return(std::deque<int>(text.begin(), text.end()));
}


// Only data is filled. The texts given here end in a line feed, and that is where the NL behind
// each inserted comment in the expected lists comes from.
file_mem insert_text(const std::string &text)
{
   file_mem fm;

   fm.data = code_points(text);
   return(fm);
}


// The chunk list, cpd and the options outlive a single test. The fixture therefore puts them into
// a known state before and after each one; a test then fills the list, runs one pass and compares
// render() with the expected string.
class HeaderInsertTest : public ::testing::Test
{
protected:
   void SetUp() override
   {
      clear_list();
      // The Objective-C tests run under this flag too. That works because they add their chunks
      // with ready-made token types instead of tokenizing a text.
      cpd.lang_flags            = LANG_CPP;
      cpd.changes               = 0;
      // Tokenizing a text that ends inside a directive leaves the directive type set. Without this
      // reset, the next text would start out as a part of that directive.
      cpd.directive_type        = CT_NONE;
      cpd.directive_token_count = 0;
      cpd.processing_disabled   = false;
      cpd.file_header           = file_mem();
      cpd.file_footer           = file_mem();
      m_line                    = 1;
   }

   void TearDown() override
   {
      clear_list();
      cpd.file_header           = file_mem();
      cpd.file_footer           = file_mem();
      cpd.changes               = 0;
      cpd.directive_type        = CT_NONE;
      cpd.directive_token_count = 0;
      cpd.processing_disabled   = false;
      // The tests assign these two options directly, so they are put back here, where it also
      // happens after a failed assertion.
      options::cmt_insert_before_inlines.reset();
      options::cmt_insert_before_preproc.reset();
   }

   static void clear_list()
   {
      // Each deletion makes the next chunk the head, so the head has to be asked for again in
      // every round. An empty list ends the loop at once.
      while (chunk_t *pc = chunk_get_head())
      {
         chunk_del(pc);
      }
   }

   //! Appends a chunk as a marking pass would leave it.
   chunk_t *add(c_token_t type, const char *text, std::size_t level = 0,
                c_token_t parent = CT_NONE, pcf_flags_t flags = pcf_flags_t())
   {
      chunk_t tmp;

      tmp.type         = type;
      tmp.parent_type  = parent;
      tmp.str          = text;
      tmp.level        = level;
      // Level and brace level are kept equal, so a test cannot describe a chunk inside parentheses
      // by brace level; it gives the level alone.
      tmp.brace_level  = level;
      tmp.flags        = flags;
      tmp.orig_line    = m_line;
      tmp.orig_col     = 1;
      // The end column is one past the last character: "int" starts in column 1 and ends in 4. All
      // chunks of a line start in column 1, so only orig_line tells their places apart.
      tmp.orig_col_end = 1 + tmp.len();
      tmp.pp_level     = 0;
      // With no reference chunk given, the new one goes to the end of the list. Callers rely on
      // this, as they write a declaration in source order.
      return(chunk_add_before(&tmp, nullptr));
   }

   chunk_t *nl(std::size_t count = 1, std::size_t level = 0)
   {
      chunk_t *pc = add(CT_NEWLINE, "", level);

      pc->nl_count = count;
      m_line      += count;
      return(pc);
   }

   //! "int NAME()\n{\n}\n" at the given level: the return type carries the definition as parent.
   chunk_t *function(const char *name, std::size_t level = 0, c_token_t type = CT_FUNC_DEF,
                     pcf_flags_t flags = pcf_flags_t())
   {
      add(CT_TYPE, "int", level, type, flags);
      // The name is the one chunk that has the definition as its own type and no parent. It is
      // what add_func_header() is asked to look for, and it is returned so that a caller can reach
      // its neighbours.
      chunk_t *fn = add(type, name, level, CT_NONE, flags);
      add(CT_FPAREN_OPEN, "(", level, type, flags);
      add(CT_FPAREN_CLOSE, ")", level, type, flags);
      nl(1, level);
      add(CT_BRACE_OPEN, "{", level, type, flags);
      // This line break already belongs to the body and is one level deeper, while both braces
      // stay at the level of the function.
      nl(1, level + 1);
      add(CT_BRACE_CLOSE, "}", level, type, flags);
      nl(1, level);
      return(fn);
   }

   //! The list as its texts joined by '|'; newlines show as NL (NL2 for two line breaks).
   static std::string render()
   {
      std::string res;

      for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = pc->next)
      {
         if (!res.empty())
         {
            res += "|";
         }

         if (chunk_is_newline(pc))
         {
            // A break of two lines shows as NL2, so a blank line that gets lost or doubled changes
            // the string. An empty list renders as an empty string.
            res += (pc->nl_count > 1) ? "NL" + std::to_string(pc->nl_count) : std::string("NL");
         }
         else
         {
            res += pc->text();
         }
      }
      return(res);
   }

   // Returns the first chunk with exactly this text, or null if there is none. With two functions
   // in the list, "int" finds the return type of the first.
   static chunk_t *find(const char *text)
   {
      for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = pc->next)
      {
         if (std::string(pc->text()) == text)
         {
            return(pc);
         }
      }
      return(nullptr);
   }

   // Shared by the function, class and message tests; only its data is read, so one copy per test
   // object will do.
   const file_mem m_hdr = insert_text("/*H*/\n");
   std::size_t    m_line = 1;
};

} // namespace


// ------------------------------------------------------------------------
// File header and footer, from tokenized files

TEST_F(HeaderInsertTest, FileHeaderGoesBeforeCodeButNotBeforeAComment)
{
   // The second row keeps its leading comment as the file's own header. The third shows that an
   // empty file still receives one.
   struct
   {
      const char *file;
      const char *expected;
   } const cases[] =
   {
      { "int x;\n",        "/* top */|NL|int|x|;|NL" },
      { "// lic\nint x;\n", "// lic|NL|int|x|;|NL"    },
      { "",                "/* top */|NL"            },
   };

   for (const auto &c : cases)
   {
      SCOPED_TRACE(c.file);
      clear_list();
      tokenize(code_points(c.file), nullptr);
      cpd.file_header = insert_text("/* top */\n");
      add_file_header();
      EXPECT_EQ(c.expected, render());
   }
   // The header set in the last round of the loop is still in cpd.file_header and is used again
   // here. Clearing the list does not touch it.
   clear_list();
   tokenize(code_points("int x;\n"), nullptr);
   add_file_header();
   chunk_t *head = chunk_get_head();
   ASSERT_NE(nullptr, head);
   EXPECT_TRUE(chunk_is_comment(head));
   // Chunks that come from the header text carry the mark, chunks of the file itself do not. This
   // is how later code can tell them apart.
   EXPECT_TRUE(head->flags.test(PCF_INSERTED));
   EXPECT_FALSE(find("int")->flags.test(PCF_INSERTED));
}


TEST_F(HeaderInsertTest, FileHeaderIsNoPartOfADirectiveTheFileEndsIn)
{
   // The file ends inside a directive (no final line end) and in a region
   // where processing was switched off: neither may swallow the header.
   tokenize(code_points("int x;\n#define X 1"), nullptr);
   // Set by hand to stand for a file that ends with processing switched off. Header text tokenized
   // in that state would not come out as a comment chunk of its own.
   cpd.processing_disabled = true;
   cpd.file_header         = insert_text("/* top */\n");
   add_file_header();

   chunk_t *head = chunk_get_head();
   ASSERT_NE(nullptr, head);
   EXPECT_TRUE(chunk_is_comment(head));
   EXPECT_FALSE(head->flags.test(PCF_IN_PREPROC));
   // The line break behind the header is checked too: if it counted as part of a directive, the
   // header would be tied to the unfinished #define.
   EXPECT_FALSE(head->next->flags.test(PCF_IN_PREPROC));
   // the tokenizer state of the file's end is kept for whatever comes next
   EXPECT_NE(CT_NONE, cpd.directive_type);
   EXPECT_TRUE(cpd.processing_disabled);
}


TEST_F(HeaderInsertTest, FileFooterFollowsTheLastLineUnlessThatIsAComment)
{
   // Only a comment on a line of its own stops the footer, so "int x; // c" still gets it, and so
   // does a file whose comment is its very first chunk. The changes column counts the line break
   // that has to be added when the text does not end in one. A file with no chunks, or with just a
   // newline, stays as it is.
   struct
   {
      const char *file;
      const char *expected;
      int        changes;
   } const cases[] =
   {
      { "int x;\n",         "int|x|;|NL|// end|NL",          0 },
      { "int x;",           "int|x|;|NL|// end|NL",          1 },
      { "int x;\n// c\n",   "int|x|;|NL|// c|NL",            0 },
      { "int x;\n// c",     "int|x|;|NL|// c",               0 },
      { "int x; // c\n",    "int|x|;|// c|NL|// end|NL",     0 },
      { "/* only */",       "/* only */|NL|// end|NL",       1 },
      { "",                 "",                              0 },
      { "\n",               "NL",                            0 },
   };

   for (const auto &c : cases)
   {
      SCOPED_TRACE(c.file);
      clear_list();
      // Reset for each row, since clearing the list leaves the counter alone and the rows expect
      // their own count.
      cpd.changes = 0;
      tokenize(code_points(c.file), nullptr);
      cpd.file_footer = insert_text("// end\n");
      add_file_footer();
      EXPECT_EQ(c.expected, render());
      EXPECT_EQ(c.changes, cpd.changes);
   }
}


TEST_F(HeaderInsertTest, FileFooterAfterAnUnendedDirectiveStandsOnItsOwn)
{
   // The text has no final line end, so the tokenizer is still inside the #define when the footer
   // arrives.
   tokenize(code_points("#define X 1"), nullptr);
   cpd.file_footer = insert_text("// end\n");
   add_file_footer();

   EXPECT_EQ("#|define|X|1|NL|// end|NL", render());
   chunk_t *added = find("1")->next;
   ASSERT_TRUE(chunk_is_token(added, CT_NEWLINE));
   // The added line break ends the directive without belonging to it. With the flag set, the
   // footer would read as a continuation of the #define.
   EXPECT_FALSE(added->flags.test(PCF_IN_PREPROC));
   chunk_t *footer = added->next;
   ASSERT_TRUE(chunk_is_comment(footer));
   EXPECT_FALSE(footer->flags.test(PCF_IN_PREPROC));
   EXPECT_FALSE(footer->flags.test(PCF_INSERTED));
   // Unlike the header, which keeps the tokenizer state of the file's end, the footer leaves the
   // directive closed, because it now is the end of the file.
   EXPECT_EQ(CT_NONE, cpd.directive_type);
}


// The order of the two calls matters. On an empty list the footer adds nothing, but once the
// header is in, there is a line to follow. The header comment is the first chunk, so it does not
// count as a closing comment.
TEST_F(HeaderInsertTest, EmptyFileJudgesTheFooterByTheHeader)
{
   cpd.file_header = insert_text("/* top */\n");
   cpd.file_footer = insert_text("// end\n");
   add_file_header();
   add_file_footer();
   EXPECT_EQ("/* top */|NL|// end|NL", render());
}


// ------------------------------------------------------------------------
// Function and class headers

TEST_F(HeaderInsertTest, FirstFunctionOfTheFileGetsItsHeaderAtTheHead)
{
   // Nothing stands before the return type, so the search backwards from the name runs into the
   // start of the list. The header has to land before "int", not before "f".
   function("f");
   add_func_header(CT_FUNC_DEF, m_hdr);
   EXPECT_EQ("/*H*/|NL|int|f|(|)|NL|{|NL|}|NL", render());
   EXPECT_TRUE(chunk_get_head()->flags.test(PCF_INSERTED));
}


TEST_F(HeaderInsertTest, HeaderOfTheSecondFunctionFollowsTheFirstsBraceAndBlankLine)
{
   function("f");
   // The tail is the newline behind f's closing brace. A count of 2 makes it a line end plus one
   // blank line, and the header must follow both.
   chunk_get_tail()->nl_count = 2;
   function("g");
   add_func_header(CT_FUNC_DEF, m_hdr);
   EXPECT_EQ("/*H*/|NL|int|f|(|)|NL|{|NL|}|NL2|/*H*/|NL|int|g|(|)|NL|{|NL|}|NL", render());
}


TEST_F(HeaderInsertTest, AFunctionWithACommentLineOfItsOwnGetsNone)
{
   function("f");
   // The comment stands alone on the line above g and takes the place of a header. The one for f
   // is still inserted, so the pass as a whole did run.
   add(CT_COMMENT_CPP, "// g does it");
   nl();
   function("g");
   add_func_header(CT_FUNC_DEF, m_hdr);
   EXPECT_EQ("/*H*/|NL|int|f|(|)|NL|{|NL|}|NL|// g does it|NL|int|g|(|)|NL|{|NL|}|NL", render());
}


// With the option off, the comment above the #if counts as the comment of f and no header is
// added. With it on, the #if separates the two, and the header goes between the directive and the
// function.
TEST_F(HeaderInsertTest, CommentBeforeAnEnclosingIfFollowsCmtInsertBeforePreproc)
{
   for (const bool before_preproc : { false, true })
   {
      SCOPED_TRACE(before_preproc);
      clear_list();
      options::cmt_insert_before_preproc = before_preproc;
      add(CT_COMMENT_CPP, "// about f");
      nl();
      add(CT_PREPROC, "#", 0, CT_PP_IF, PCF_IN_PREPROC);
      add(CT_PP_IF, "if", 0, CT_NONE, PCF_IN_PREPROC);
      add(CT_WORD, "X", 0, CT_NONE, PCF_IN_PREPROC);
      // The newline carries no directive flag: it ends the #if line, and what follows is ordinary
      // code again.
      nl();
      function("f");
      add_func_header(CT_FUNC_DEF, m_hdr);

      EXPECT_EQ(before_preproc
                ? "// about f|NL|#|if|X|NL|/*H*/|NL|int|f|(|)|NL|{|NL|}|NL"
                : "// about f|NL|#|if|X|NL|int|f|(|)|NL|{|NL|}|NL",
                render());
   }
}


TEST_F(HeaderInsertTest, OneLineDefinitionGetsNone)
{
   // A finished statement goes first so that f is not the first declaration of the list, which is
   // a case of its own.
   add(CT_SEMICOLON, ";");
   nl();
   add(CT_TYPE, "int", 0, CT_FUNC_DEF);
   add(CT_FUNC_DEF, "f");
   add(CT_FPAREN_OPEN, "(");
   add(CT_FPAREN_CLOSE, ")");
   // There is no newline between the braces, and this alone sets f apart from g. The header of g
   // shows that passing over f does not end the pass.
   add(CT_BRACE_OPEN, "{");
   add(CT_BRACE_CLOSE, "}");
   nl();
   function("g");
   add_func_header(CT_FUNC_DEF, m_hdr);
   EXPECT_EQ(";|NL|int|f|(|)|{|}|NL|/*H*/|NL|int|g|(|)|NL|{|NL|}|NL", render());
}


TEST_F(HeaderInsertTest, ClassHeaderOnlyForADefinition)
{
   const file_mem cls = insert_text("/*C*/\n");

   // "class X;" has no body and gets no header. Y gets one although its braces share a line; the
   // rule for one-line functions does not hold for classes.
   add(CT_CLASS, "class");
   add(CT_TYPE, "X", 0, CT_CLASS);
   add(CT_SEMICOLON, ";");
   nl();
   add(CT_CLASS, "class");
   add(CT_TYPE, "Y", 0, CT_CLASS);
   add(CT_BRACE_OPEN, "{", 0, CT_CLASS);
   add(CT_BRACE_CLOSE, "}", 0, CT_CLASS);
   add(CT_SEMICOLON, ";");
   nl();
   add_func_header(CT_CLASS, cls);
   EXPECT_EQ("class|X|;|NL|/*C*/|NL|class|Y|{|}|;|NL", render());
}


TEST_F(HeaderInsertTest, ClassThatOpensTheFileGetsItsHeaderAtTheHead)
{
   // Here the search backwards from the class keyword meets no earlier declaration, so the header
   // becomes the new head.
   add(CT_CLASS, "class");
   add(CT_TYPE, "Y", 0, CT_CLASS);
   add(CT_BRACE_OPEN, "{", 0, CT_CLASS);
   add(CT_BRACE_CLOSE, "}", 0, CT_CLASS);
   add(CT_SEMICOLON, ";");
   nl();
   add_func_header(CT_CLASS, m_hdr);
   EXPECT_EQ("/*H*/|NL|class|Y|{|}|;|NL", render());
}


TEST_F(HeaderInsertTest, MethodsInsideAClassFollowCmtInsertBeforeInlines)
{
   for (const bool inlines : { true, false })
   {
      SCOPED_TRACE(inlines);
      clear_list();
      options::cmt_insert_before_inlines = inlines;
      add(CT_CLASS, "class");
      add(CT_TYPE, "Y", 0, CT_CLASS);
      add(CT_BRACE_OPEN, "{", 0, CT_CLASS);
      nl(1, 1);
      // The access specifier with its colon ends the search for the start of the method. The
      // header goes below that line, directly above the return type.
      add(CT_ACCESS, "public", 1, CT_NONE, PCF_IN_CLASS);
      add(CT_ACCESS_COLON, ":", 1, CT_NONE, PCF_IN_CLASS);
      nl(1, 1);
      // The in-class flag is what makes the option apply to this function; without it, m would be
      // treated like a function at file level.
      function("m", 1, CT_FUNC_DEF, PCF_IN_CLASS);
      add(CT_BRACE_CLOSE, "}", 0, CT_CLASS);
      add(CT_SEMICOLON, ";");
      add_func_header(CT_FUNC_DEF, m_hdr);

      EXPECT_EQ(inlines
                ? "class|Y|{|NL|public|:|NL|/*H*/|NL|int|m|(|)|NL|{|NL|}|NL|}|;"
                : "class|Y|{|NL|public|:|NL|int|m|(|)|NL|{|NL|}|NL|}|;",
                render());
   }
}


TEST_F(HeaderInsertTest, InsertedChunksTakeTheLevelOfTheDeclaration)
{
   add(CT_NAMESPACE, "namespace");
   add(CT_WORD, "n");
   chunk_t *brace = add(CT_BRACE_OPEN, "{", 0, CT_NAMESPACE);
   nl(1, 1);
   function("f", 1);
   add(CT_BRACE_CLOSE, "}", 0, CT_NAMESPACE);
   add_func_header(CT_FUNC_DEF, m_hdr);

   EXPECT_EQ("namespace|n|{|NL|/*H*/|NL|int|f|(|)|NL|{|NL|}|NL|}", render());

   // Walks from the newline after the brace over the inserted comment and its line break up to the
   // return type. All of them must have level 1; at level 0 they would count as standing outside
   // the namespace.
   for (chunk_t *pc = brace->next; pc != find("int"); pc = pc->next)
   {
      EXPECT_EQ(1u, pc->level) << pc->text();
   }
}


TEST_F(HeaderInsertTest, TemplateParameterListIsPassedOver)
{
   function("f");
   add(CT_TEMPLATE, "template", 0, CT_FUNC_DEF);
   add(CT_ANGLE_OPEN, "<");
   // The parameters are one level deeper than the angle brackets, so a search that keeps to the
   // level of g steps from one bracket to the other.
   add(CT_TYPENAME, "typename", 1);
   add(CT_TYPE, "T", 1);
   add(CT_ANGLE_CLOSE, ">");
   nl();
   function("g");
   add_func_header(CT_FUNC_DEF, m_hdr);

   // g's header goes directly before its template keyword, not inside the angles
   EXPECT_EQ("/*H*/|NL|int|f|(|)|NL|{|NL|}|NL|/*H*/|NL|template|<|typename|T|>|NL|int|g|(|)|NL|{|NL|}|NL",
             render());
}


TEST_F(HeaderInsertTest, ConstructorsOnlyWhenAskedFor)
{
   // add_func_header answers only for the type it is given; the pipeline
   // passes CT_FUNC_CLASS_DEF only under cmt_insert_before_ctor_dtor.
   function("f");
   // Same shape as f, but with another type on the name, so the first call passes it by.
   function("X", 0, CT_FUNC_CLASS_DEF);
   add_func_header(CT_FUNC_DEF, m_hdr);
   EXPECT_EQ("/*H*/|NL|int|f|(|)|NL|{|NL|}|NL|int|X|(|)|NL|{|NL|}|NL", render());
   // The second call runs over a list that already holds f's header and adds only the one for X,
   // so f does not get a second one.
   add_func_header(CT_FUNC_CLASS_DEF, m_hdr);
   EXPECT_EQ("/*H*/|NL|int|f|(|)|NL|{|NL|}|NL|/*H*/|NL|int|X|(|)|NL|{|NL|}|NL", render());
}


// ------------------------------------------------------------------------
// Objective-C message headers

namespace
{

// One row of the message test: the two flags decide what is put in front of the scope sign.
struct msg_case_t
{
   bool        comment_before;
   bool        at_head;
   const char *expected;
};

} // namespace


TEST_F(HeaderInsertTest, MessageHeaderBeforeTheScopeSign)
{
   // The header goes in front of the "-", not of the name. A comment above the method replaces it,
   // and a method that is the first thing in the list gets none, unlike a function or class in
   // that place.
   const msg_case_t cases[] =
   {
      { false, false, "@implementation|NL|/*H*/|NL|-|(|void|)|run|:|(|int|)|n|NL|{|NL|}" },
      { true,  false, "@implementation|NL|// runs|NL|-|(|void|)|run|:|(|int|)|n|NL|{|NL|}" },
      { false, true,  "-|(|void|)|run|:|(|int|)|n|NL|{|NL|}" },
   };

   for (const auto &c : cases)
   {
      SCOPED_TRACE(c.expected);
      clear_list();

      if (!c.at_head)
      {
         add(CT_OC_IMPL, "@implementation");
         nl();
      }

      if (c.comment_before)
      {
         add(CT_COMMENT_CPP, "// runs");
         nl();
      }
      add(CT_OC_SCOPE, "-", 0, CT_OC_MSG_DECL);
      add(CT_PAREN_OPEN, "(", 0, CT_OC_MSG_DECL);
      add(CT_TYPE, "void", 1);
      add(CT_PAREN_CLOSE, ")", 0, CT_OC_MSG_DECL);
      add(CT_OC_MSG_DECL, "run");
      add(CT_OC_COLON, ":");
      // The parentheses of the argument carry no parent, while those of the return type have the
      // declaration as theirs.
      add(CT_PAREN_OPEN, "(", 0);
      add(CT_TYPE, "int", 1);
      add(CT_PAREN_CLOSE, ")", 0);
      add(CT_WORD, "n");
      nl();
      add(CT_BRACE_OPEN, "{", 0, CT_OC_MSG_DECL);
      nl(1, 1);
      add(CT_BRACE_CLOSE, "}", 0, CT_OC_MSG_DECL);
      add_msg_header(CT_OC_MSG_DECL, m_hdr);
      EXPECT_EQ(c.expected, render());
   }
}


// ------------------------------------------------------------------------
// Keyword substitution in the inserted comments

namespace
{

// Adds a known file name to the fixture, which $(filename) is expanded from. do_kw_subst() works
// on a comment chunk and reads what it needs from the chunks around it.
class KwSubstTest : public HeaderInsertTest
{
protected:
   void SetUp() override
   {
      HeaderInsertTest::SetUp();
      m_saved_name = cpd.filename;
      // Both kinds of separator occur. What counts is the part after the last one, "add.cpp".
      cpd.filename = "dir\\sub/add.cpp";
   }

   void TearDown() override
   {
      cpd.filename = m_saved_name;
      options::cmt_insert_func_header.reset();
      HeaderInsertTest::TearDown();
      // The output test points this at a deque on its own stack, which is gone by now.
      cpd.bout = nullptr;
   }

   //! "RET add(int a, int b);", "RET add();" or "RET add(void);".
   void prototype(const char *ret = "int", bool two_params = true, bool void_list = false)
   {
      add(CT_TYPE, ret, 0, CT_FUNC_PROTO);
      add(CT_FUNC_PROTO, "add");
      add(CT_FPAREN_OPEN, "(", 0, CT_FUNC_PROTO);

      // The void list is looked at only when there are no two parameters, so passing true for both
      // gives "int a, int b".
      if (two_params)
      {
         add(CT_TYPE, "int", 1);
         add(CT_WORD, "a", 1);
         add(CT_COMMA, ",", 1);
         add(CT_TYPE, "int", 1);
         add(CT_WORD, "b", 1);
      }
      else if (void_list)
      {
         add(CT_TYPE, "void", 1);
      }
      add(CT_FPAREN_CLOSE, ")", 0, CT_FUNC_PROTO);
      add(CT_SEMICOLON, ";");
      nl();
   }

   //! The comment's code points after the substitution (line feeds as they are).
   static std::string subst(chunk_t *cmt)
   {
      // The substitution changes the chunk's text in place; the string is read back from the same
      // chunk afterwards.
      do_kw_subst(cmt);
      std::string res;

      for (const int ch : cmt->str.get())
      {
         res += static_cast<char>(ch);
      }
      return(res);
   }

   std::string m_saved_name;
};

} // namespace


TEST_F(KwSubstTest, FilenameIsTheBaseNameAndEveryOccurrenceIsReplaced)
{
   chunk_t *cmt = add(CT_COMMENT, "/* $(filename) and $(filename) */");

   EXPECT_EQ("/* add.cpp and add.cpp */", subst(cmt));
}


TEST_F(KwSubstTest, FunctionAndJavaparamOfTheNextPrototype)
{
   // The keyword expands to three lines here, one for each parameter and one for the return value.
   // Each added line repeats what stands before the keyword on its own line, " * ".
   chunk_t *cmt = add(CT_COMMENT_MULTI, "/**\n * $(function)\n * $(javaparam)\n */");

   nl();
   prototype();
   EXPECT_EQ("/**\n * add\n * @param a TODO\n * @param b TODO\n * @return TODO\n */", subst(cmt));
}


TEST_F(KwSubstTest, KeywordOnTheFirstLineRepeatsTheOpener)
{
   // Without the repeated "// " the second and third line would fall out of the comment and become
   // code.
   chunk_t *cmt = add(CT_COMMENT_CPP, "// $(javaparam)");

   nl();
   prototype();
   EXPECT_EQ("// @param a TODO\n// @param b TODO\n// @return TODO", subst(cmt));
}


TEST_F(KwSubstTest, JavaparamOfEmptyAndVoidListsAndVoidFunctions)
{
   // An empty list and "(void)" both mean no @param line, and a void return type means no @return
   // line.
   struct
   {
      const char *ret;
      bool       two_params;
      bool       void_list;
      const char *expected;
   } const cases[] =
   {
      { "int",  false, false, "/* @return TODO */"                         },
      { "int",  false, true,  "/* @return TODO */"                         },
      { "void", true,  false, "/* @param a TODO\n * @param b TODO */"      },
   };

   for (const auto &c : cases)
   {
      SCOPED_TRACE(c.expected);
      clear_list();
      chunk_t *cmt = add(CT_COMMENT, "/* $(javaparam) */");
      nl();
      prototype(c.ret, c.two_params, c.void_list);

      std::string got = subst(cmt);
      // the continuation prefix of a first-line keyword is the opener "/* "
      std::string want = c.expected;
      std::size_t pos  = 0;

      while ((pos = want.find("\n * ", pos)) != std::string::npos)
      {
         want.replace(pos, 4, "\n/* ");
         pos += 4;
      }
      EXPECT_EQ(want, got);
   }
}


TEST_F(KwSubstTest, KeywordWithoutItsSubjectStaysAsItIs)
{
   // no function, class or scope follows, and no class holds a function
   chunk_t *cmt = add(CT_COMMENT, "/* $(function) $(javaparam) $(class) $(fclass) $(scope) $(message) */");

   nl();
   // Something does follow the comment, but it is none of the things the keywords ask for. An
   // unresolved keyword has to stay readable in the output instead of vanishing.
   add(CT_WORD, "x");
   EXPECT_EQ("/* $(function) $(javaparam) $(class) $(fclass) $(scope) $(message) */", subst(cmt));
}


TEST_F(KwSubstTest, CategoryWithoutACategoryBecomesNothing)
{
   // $(category) needs no subject: without a category before it, it is
   // replaced by nothing; with one, by the name in parentheses
   chunk_t *cmt = add(CT_COMMENT, "/* [$(category)] */");

   nl();
   add(CT_WORD, "x");
   EXPECT_EQ("/* [] */", subst(cmt));

   clear_list();
   // The category is looked for before the comment, while functions are looked for after it.
   add(CT_OC_CATEGORY, "Extras");
   nl();
   cmt = add(CT_COMMENT, "/* [$(category)] */");
   EXPECT_EQ("/* [(Extras)] */", subst(cmt));
}


TEST_F(KwSubstTest, MessageNamesTheFunctionAndItsSelectorParts)
{
   // a C++ function: its name alone
   chunk_t *cmt = add(CT_COMMENT, "/* $(message) */");

   nl();
   prototype();
   EXPECT_EQ("/* add */", subst(cmt));

   // an Objective-C message: the name, then each selector part and colon,
   // up to the body's opening brace
   clear_list();
   cmt = add(CT_COMMENT, "/* $(message) */");
   nl();
   add(CT_OC_SCOPE, "-", 0, CT_OC_MSG_DECL);
   add(CT_PAREN_OPEN, "(", 0, CT_OC_MSG_DECL);
   add(CT_TYPE, "void", 1);
   add(CT_PAREN_CLOSE, ")", 0, CT_OC_MSG_DECL);
   add(CT_OC_MSG_DECL, "move");
   add(CT_OC_COLON, ":");
   add(CT_PAREN_OPEN, "(", 0);
   add(CT_TYPE, "int", 1);
   add(CT_PAREN_CLOSE, ")", 0);
   add(CT_WORD, "x");
   // "by" is followed by a colon and so is part of the selector; "x" before it is an argument name
   // and is left out.
   add(CT_WORD, "by");
   add(CT_OC_COLON, ":");
   add(CT_PAREN_OPEN, "(", 0);
   add(CT_TYPE, "int", 1);
   add(CT_PAREN_CLOSE, ")", 0);
   add(CT_WORD, "d");
   add(CT_BRACE_OPEN, "{", 0, CT_OC_MSG_DECL);
   // Looks like another selector part, but stands behind the opening brace. If the search went on
   // into the body, the result would be "move:by:after:".
   add(CT_WORD, "after");
   add(CT_OC_COLON, ":");
   add(CT_BRACE_CLOSE, "}", 0, CT_OC_MSG_DECL);
   EXPECT_EQ("/* move:by: */", subst(cmt));
}


TEST_F(KwSubstTest, ClassNamesPlainAndQualified)
{
   chunk_t *cmt = add(CT_COMMENT, "/* $(class) */");

   nl();
   add(CT_CLASS, "class");
   // The name is gathered over the "::", so the qualifier is kept. Taking just the first word
   // after the keyword would give "outer".
   add(CT_TYPE, "outer", 0, CT_CLASS);
   add(CT_DC_MEMBER, "::");
   add(CT_TYPE, "X", 0, CT_CLASS);
   add(CT_BRACE_OPEN, "{", 0, CT_CLASS);
   add(CT_BRACE_CLOSE, "}", 0, CT_CLASS);
   add(CT_SEMICOLON, ";");
   EXPECT_EQ("/* outer::X */", subst(cmt));
}


TEST_F(KwSubstTest, FclassOfAnOutOfClassAndAnInlineDefinition)
{
   chunk_t *cmt = add(CT_COMMENT, "/* $(fclass)::$(function) */");

   nl();
   add(CT_TYPE, "int", 0, CT_FUNC_CLASS_DEF);
   add(CT_TYPE, "X");
   add(CT_DC_MEMBER, "::");
   add(CT_DESTRUCTOR, "~");
   add(CT_FUNC_CLASS_DEF, "X");
   add(CT_FPAREN_OPEN, "(");
   add(CT_FPAREN_CLOSE, ")");
   add(CT_BRACE_OPEN, "{");
   add(CT_BRACE_CLOSE, "}");
   // the destructor's '~' between "::" and the name is passed over
   EXPECT_EQ("/* X::~X */", subst(cmt));

   clear_list();
   add(CT_CLASS, "class");
   add(CT_TYPE, "Y", 0, CT_CLASS);
   add(CT_BRACE_OPEN, "{", 0, CT_CLASS);
   // The comment stands inside the class at level 1. The definition of m has no qualifier, so the
   // class name has to come from the enclosing level.
   cmt = add(CT_COMMENT, "/* $(fclass).$(function) */", 1, CT_NONE, PCF_IN_CLASS);
   function("m", 1, CT_FUNC_DEF, PCF_IN_CLASS);
   add(CT_BRACE_CLOSE, "}", 0, CT_CLASS);
   EXPECT_EQ("/* Y.m */", subst(cmt));
}


TEST_F(KwSubstTest, OutputReplacesKeywordsOnlyWhileAnInsertFileIsNamed)
{
   std::deque<std::uint8_t> bytes;

   // With no stream set, the written bytes end up in this deque. It is local, and TearDown drops
   // the pointer again.
   cpd.bout          = &bytes;
   cpd.output_stream = nullptr;
   cpd.newline       = "\n";
   cpd.enc           = ENC_UTF8;
   cpd.bom           = false;
   cpd.frag_offset   = 0;

   for (const bool named : { false, true })
   {
      SCOPED_TRACE(named);
      clear_list();
      bytes.clear();
      // The option's value serves only as a sign that comments may have been inserted; the named
      // file is not needed for this test.
      options::cmt_insert_func_header = named ? "hdr.txt" : "";
      chunk_t *cmt = add(CT_COMMENT, "/* $(filename) */");
      cmt->column = 1;
      chunk_t *end = nl();
      // No pass has set columns here, so they are given by hand. The comment is 17 characters
      // long, and the newline follows in column 18.
      end->column = cmt->len() + 1;
      output_text(nullptr);
      // The replaced comment is shorter than the original, yet the newline follows it directly:
      // the gap up to its column is not filled with blanks.
      EXPECT_EQ(named ? "/* add.cpp */\n" : "/* $(filename) */\n", std::string(bytes.begin(), bytes.end()));
   }
}
