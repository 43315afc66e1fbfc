/**
 * The marks that let the sparse aligners jump between their groups: what a
 * gathering lists, when the marks stop serving, and that each aligner
 * gives the same columns jumping along the marks as walking every chunk.
 */
#include "align.h"
#include "align_func_params.h"
#include "align_func_proto.h"
#include "align_left_shift.h"
#include "align_eigen_comma_init.h"
#include "align_marks.h"
#include "align_struct_initializers.h"
#include "align_support.h"
#include "align_typedefs.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace quorvel;
using align_support::Mark;
using align_support::Setting;


namespace
{

// ORing this empty set into a chunk changes nothing, so a mark can use it to set only a type or a
// parent.
const pcf_flags_t NONE;
const pcf_flags_t VAR(PCF_VAR_DEF);
const pcf_flags_t ANCHOR(PCF_ANCHOR);


//! One aligner run on one input: with the marks it must equal the whole walk.
struct MarkedRun
{
   const char                 *name;
   std::vector<Setting>       settings;
   const char                 *input;
   // Each entry finds its chunk by exact text and a zero-based count of earlier chunks with that
   // text, so editing the input can shift which chunk gets marked.
   std::vector<Mark>          marks;
   // The only kind gathered for the second run. It has to be the one the aligner in run walks by,
   // or the comparison would not exercise the jumps.
   align_mark_e               kind;
   // Called twice, each time on a freshly loaded list, so it must depend only on the list and the
   // options.
   std::function<void()>      run;
};


// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// MarkedRun. Failure messages then show the case name instead of raw bytes.
void PrintTo(const MarkedRun &tc, std::ostream *os)
{
   *os << tc.name;
}


class AlignMarksTest : public align_support::AlignTest
{
protected:
   void TearDown() override
   {
      // Marks refer to chunks of the current list, so they go before the base class tears down.
      // This also covers a test that an ASSERT ended before its own drop.
      align_marks_drop();
      AlignTest::TearDown();
   }


   //! The input of the case, marked by hand.
   void load_case(const MarkedRun &tc)
   {
      // The expected text stays empty because these cases compare two runs with each other and
      // never read it.
      prepare(align_support::AlignCase{ tc.name, tc.settings, tc.input, tc.marks, "" });
   }


   //! The texts of the marks of one kind, in list order.
   static std::vector<std::string> mark_texts(align_mark_e kind)
   {
      std::vector<std::string> res;
      align_mark_cursor        cur(kind);

      // Tells a list that serves but is empty from one that was not gathered, since both could
      // otherwise end up as an empty result.
      EXPECT_TRUE(cur.active());

      for (chunk_t *pc = cur.next(); pc != nullptr; pc = cur.next())
      {
         res.push_back(chunk_is_newline(pc) ? std::string("NL") : test_support::plain(pc));
         // Tells the cursor that this chunk is dealt with, so that the following next() yields a
         // later mark.
         cur.pass(pc);
      }
      return(res);
   }


   static align_mark_wants all_wants()
   {
      align_mark_wants wants;

      // Relies on the kinds being numbered from 0 without holes and on COUNT standing last. A new
      // kind placed before COUNT is then included without a change here.
      for (unsigned kind = 0; kind < static_cast<unsigned>(align_mark_e::COUNT); kind++)
      {
         wants.set(static_cast<align_mark_e>(kind));
      }
      return(wants);
   }
};


TEST_F(AlignMarksTest, GatheringListsEachKindInListOrder)
{
   load("typedef int T;\n"
        "int v[] = { 1 };\n"
        "int f(int a);\n"
        "{ x = a << 2 << 3; }\n"
        "/* c */ typedef long U;\n");
   mark("f", CT_FUNC_PROTO);
   // The aligners recognise a parameter list by the type and the parent of its parenthesis
   // together, so both are set by hand.
   at("(", 0)->type        = CT_FPAREN_OPEN;
   at("(", 0)->parent_type = CT_FUNC_PROTO;

   align_marks_gather(all_wants());

   // The second typedef stands behind a comment on its line, which shows that a mark does not need
   // to start a line.
   EXPECT_EQ((std::vector<std::string>{ "typedef", "typedef" }), mark_texts(align_mark_e::TYPEDEF));
   EXPECT_EQ((std::vector<std::string>{ "<<", "<<" }), mark_texts(align_mark_e::SHIFT));
   // the "{" of the block follows a newline, not an assignment
   EXPECT_EQ((std::vector<std::string>{ "{" }), mark_texts(align_mark_e::INIT_BRACE));
   EXPECT_EQ((std::vector<std::string>{ "(" }), mark_texts(align_mark_e::PARAM_LIST));
   // the first newline of level 0 and of level 1 (inside the block), and the prototype
   EXPECT_EQ((std::vector<std::string>{ "NL", "f" }), mark_texts(align_mark_e::PROTO));
}


TEST_F(AlignMarksTest, MarksServeOnlyWhileTheListKeepsItsOrder)
{
   load("typedef int T;\ntypedef long U;\n");

   {
      align_mark_cursor cur(align_mark_e::TYPEDEF);

      EXPECT_FALSE(cur.active()) << "nothing gathered yet";
      // Without serving marks, after() falls back to the plain next chunk, so an aligner can use
      // one loop for both ways of walking.
      EXPECT_EQ(chunk_get_next(chunk_get_head()), cur.after(chunk_get_head()));
   }
   align_mark_wants wants;

   wants.set(align_mark_e::TYPEDEF);
   align_marks_gather(wants);
   EXPECT_TRUE(align_mark_cursor(align_mark_e::TYPEDEF).active());
   EXPECT_FALSE(align_mark_cursor(align_mark_e::SHIFT).active()) << "not asked for";

   // a file without "<<" still has a serving (empty) list when asked for
   wants.set(align_mark_e::SHIFT);
   align_marks_gather(wants);
   {
      align_mark_cursor cur(align_mark_e::SHIFT);

      EXPECT_TRUE(cur.active());
      EXPECT_EQ(nullptr, cur.next());
      // An active list without marks ends the walk at once. That differs from the inactive cursor
      // above, which steps on chunk by chunk.
      EXPECT_EQ(nullptr, cur.after(chunk_get_head()));
   }

   // a chunk added anywhere ends the marks
   chunk_t nl;

   nl.type     = CT_NEWLINE;
   nl.nl_count = 1;
   nl.pp_level = 0;
   nl.orig_line = 1;
   nl.orig_col  = 1;
   // The new line break goes in right behind the head and touches neither typedef, yet it is
   // enough to end the marks.
   chunk_add_after(&nl, chunk_get_head());
   EXPECT_FALSE(align_mark_cursor(align_mark_e::TYPEDEF).active());

   align_marks_gather(wants);
   EXPECT_TRUE(align_mark_cursor(align_mark_e::TYPEDEF).active());
   align_marks_drop();
   EXPECT_FALSE(align_mark_cursor(align_mark_e::TYPEDEF).active());
}


TEST_F(AlignMarksTest, AlignmentStepLeavesNoMarksBehind)
{
   // the next step of the width loop meets a list that splits and
   // indentation have changed: marks of this step must not reach it
   apply({ { "align_typedef_span", "1" }, { "align_func_params_span", "1" } });
   load("typedef int T;\ntypedef long UU;\n");
   mark("T", CT_TYPE)->flags  |= PCF_ANCHOR;
   mark("UU", CT_TYPE)->flags  |= PCF_ANCHOR;

   align_all();

   // T moves from column 13 to 14, below UU, which proves that the typedef aligner really ran
   // before the marks are checked.
   EXPECT_EQ("typedef int  T;\ntypedef long UU;\n", render());

   for (unsigned kind = 0; kind < static_cast<unsigned>(align_mark_e::COUNT); kind++)
   {
      EXPECT_FALSE(align_mark_cursor(static_cast<align_mark_e>(kind)).active()) << kind;
   }
}


class AlignMarkedRuns
   : public AlignMarksTest
   , public ::testing::WithParamInterface<MarkedRun>
{
};


TEST_P(AlignMarkedRuns, JumpingAlongTheMarksEqualsTheWholeWalk)
{
   const MarkedRun &tc = GetParam();

   load_case(tc);
   tc.run();
   const std::string walked = render();

   // The first run has already moved columns, so the text is loaded again. Otherwise the second
   // run would start from aligned input and could agree by accident.
   load_case(tc);
   align_mark_wants wants;

   wants.set(tc.kind);
   align_marks_gather(wants);
   // Fatal on purpose: without serving marks the second run would be another whole walk, and the
   // comparison would prove nothing.
   ASSERT_TRUE(align_mark_cursor(tc.kind).active());
   tc.run();
   EXPECT_TRUE(align_mark_cursor(tc.kind).active()) << "the aligner changed the list";
   align_marks_drop();

   EXPECT_EQ(walked, render());
   // Guards against a case in which both runs agree only because neither moved anything.
   EXPECT_NE(std::string(tc.input), walked) << "the case aligns nothing";
}


const std::vector<Mark> typedef_names =
{
   { "A", 0, CT_NONE, ANCHOR, CT_NONE }, { "BB", 0, CT_NONE, ANCHOR, CT_NONE },
   { "CCC", 0, CT_NONE, ANCHOR, CT_NONE }, { "D", 0, CT_NONE, ANCHOR, CT_NONE },
   { "E", 0, CT_NONE, ANCHOR, CT_NONE }, { "FFFF", 0, CT_NONE, ANCHOR, CT_NONE },
};

// The "{" with index 0 opens the struct, so the one-line bodies of h and hhhh are numbers 1 and 2.
const std::vector<Mark> protos =
{
   { "foo", 0, CT_FUNC_PROTO, NONE, CT_NONE }, { "barbar", 0, CT_FUNC_PROTO, NONE, CT_NONE },
   { "f", 0, CT_FUNC_PROTO, NONE, CT_NONE }, { "gg", 0, CT_FUNC_PROTO, NONE, CT_NONE },
   { "h", 0, CT_FUNC_DEF, NONE, CT_NONE }, { "hhhh", 0, CT_FUNC_DEF, NONE, CT_NONE },
   { "{", 1, CT_NONE, pcf_flags_t(PCF_ONE_LINER), CT_NONE }, { "{", 2, CT_NONE, pcf_flags_t(PCF_ONE_LINER), CT_NONE },
};

// Index 4 is skipped because that "(" encloses "*cb". Index 5 opens the parameter list nested
// inside the one at index 3.
const std::vector<Mark> params =
{
   { "(", 0, CT_FPAREN_OPEN, NONE, CT_FUNC_PROTO }, { "a", 0, CT_NONE, VAR, CT_NONE },
   { "bb", 0, CT_NONE, VAR, CT_NONE },
   { "(", 1, CT_FPAREN_OPEN, NONE, CT_FUNC_PROTO }, { "c", 0, CT_NONE, VAR, CT_NONE },
   { "d", 0, CT_NONE, VAR, CT_NONE }, { "ee", 0, CT_NONE, VAR, CT_NONE },
   { "(", 2, CT_FPAREN_OPEN, NONE, CT_FUNC_DEF }, { "x", 0, CT_NONE, VAR, CT_NONE },
   { "yyy", 0, CT_NONE, VAR, CT_NONE },
   // a list given up at its second parameter: the list nested in it is aligned on its own
   { "(", 3, CT_FPAREN_OPEN, NONE, CT_FUNC_PROTO }, { "w", 0, CT_NONE, VAR, CT_NONE },
   { "(", 5, CT_FPAREN_OPEN, NONE, CT_FUNC_PROTO }, { "p", 0, CT_NONE, VAR, CT_NONE },
   { "qq", 0, CT_NONE, VAR, CT_NONE }, { "zz", 0, CT_NONE, VAR, CT_NONE },
};


// Most inputs mix groups with code that should stay out of them. In the typedef case, for example,
// the four empty lines put five line breaks between CCC and D, more than the span of 1, so two
// groups form and the jump has to keep them apart. Two cases share the SHIFT kind because both of
// those aligners start from "<<".
INSTANTIATE_TEST_SUITE_P(
   Aligners, AlignMarkedRuns,
   ::testing::Values(
      MarkedRun{ "typedefs", {},
                 "typedef int A; typedef long BB;\n"
                 "typedef unsigned CCC;\n"
                 "\n\n\n\n"
                 "typedef char D;\n"
                 "typedef\nshort E;\n"
                 "typedef double FFFF;\n",
                 typedef_names, align_mark_e::TYPEDEF, [] { align_typedefs(1); } },
      MarkedRun{ "left_shift", {},
                 "cout << a\n<< bb;\n"
                 "x = 1 << 2;\n"
                 "#define M(a) (a << 1)\n"
                 "cout << c\n   << ddd\n      << e;\n",
                 {}, align_mark_e::SHIFT, [] { align_left_shift(); } },
      MarkedRun{ "eigen_comma_init", {},
                 "m << 1, 22,\n3, 4;\n"
                 "y = 0;\n"
                 "n << 555, 6,\n        7, 8;\n",
                 {}, align_mark_e::SHIFT, [] { align_eigen_comma_init(); } },
      MarkedRun{ "struct_initializers", { { "align_struct_init_span", "1" } },
                 "int a[] = {\n{1, 2},\n{333, 4},\n};\n"
                 "int b = {5};\n"
                 "{ int c = {\n{ 1, 22 },\n{ 333, 4 }\n}; }\n",
                 {}, align_mark_e::INIT_BRACE, [] { align_struct_initializers(); } },
      MarkedRun{ "func_proto",
                 { { "align_single_line_func", "true" }, { "align_single_line_brace", "true" } },
                 "int foo(void);\nlong barbar(int);\n"
                 "\n\n\n\n"
                 "struct s {\nint f(int);\nlong gg(int);\n};\n"
                 "int h(void) { return 1; }\nlong hhhh(void) { return 2; }\n",
                 protos, align_mark_e::PROTO, [] { align_func_proto(1); } },
      MarkedRun{ "func_params", { { "align_func_params", "true" } },
                 "void f(int a,\nlong bb);\n"
                 "void g(int c, long d,\nchar ee);\n"
                 "void h(int x,\nint yyy);\n"
                 "void k(int w, int (*cb)(int p,\nlong qq),\nlong zz);\n",
                 params, align_mark_e::PARAM_LIST, [] { align_func_params(); } }),
   [](const ::testing::TestParamInfo<MarkedRun> &info) {
      return(std::string(info.param.name));
   });

} // namespace
