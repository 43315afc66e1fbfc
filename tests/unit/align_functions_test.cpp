/**
 * Tables of the parameter, prototype and same-function call aligners, the
 * brace-initialiser columns, typedefs, defines, asm operands, shift
 * operators, comma initialisers and the Objective-C colon aligners; each
 * option with a value that aligns and one that does not (or otherwise).
 */
#include "align.h"
#include "align_func_params.h"
#include "align_init_brace.h"
#include "align_oc_msg_colons.h"
#include "align_struct_initializers.h"
#include "align_support.h"

#include <string>

using namespace quorvel;
using align_support::AlignCase;
using align_support::Mark;


namespace
{

// Drives the aligners from tables: an AlignCase row carries a name, option settings, source text,
// hand-set chunk marks and the text expected back. Rows of this fixture are prepared with their
// marks, aligned with align_all and compared as rendered text, while rows of the second fixture go
// through format and depend on the marking done there. The mark tables and flag constants stand
// above the suites that share them. Behaviour that a text comparison cannot show, such as chunk
// types, levels, alignment links and fatal exits, is tested at the end by calling single aligners
// on loaded text.
class AlignMarkedCases
   : public align_support::AlignTest
   , public ::testing::WithParamInterface<AlignCase>
{
};


TEST_P(AlignMarkedCases, AlignsAsTheOptionsSay)
{
   const AlignCase &tc = GetParam();

   // The marks stand in for the earlier passes, so they have to be in place before align_all runs;
   // an aligner that looks for a type or flag missing from the row's table leaves the text
   // unchanged, and a row that expects no change would then pass for the wrong reason.
   prepare(tc, LANG_CPP);
   align_all();
   EXPECT_EQ(tc.expected, render());
}


// A separate class is needed although the body is the same: a TEST_P body runs for the rows of
// each suite instantiated on its fixture, so format rows put on AlignMarkedCases would go through
// align_all instead.
class AlignFormatCases
   : public align_support::AlignTest
   , public ::testing::WithParamInterface<AlignCase>
{
};


TEST_P(AlignFormatCases, FormatsAsTheOptionsSay)
{
   const AlignCase &tc = GetParam();

   // Settings are applied first because format receives only the text. The row's marks are not
   // handed on, which is why the rows of this fixture leave them empty; a mark added there would
   // have no effect.
   apply(tc.settings);
   EXPECT_EQ(tc.expected, format(tc.input));
}


// Turns the row's name into the last part of the test name. GoogleTest accepts only letters,
// digits and underscores there and wants names unique within one instantiation; "span_1" can
// appear in several suites because the instantiation prefix (Protos, Typedefs and so on) tells
// them apart.
std::string case_name(const ::testing::TestParamInfo<AlignCase> &info)
{
   return(info.param.name);
}


// The two flag constants must stay above the mark tables: namespace-scope objects in one file are
// initialised from top to bottom, and the tables copy these values while they are being built.
const pcf_flags_t NONE;
const pcf_flags_t VAR(PCF_VAR_DEF);

// A mark row gives the chunk text, which occurrence of that text is meant (counted from 0), the
// chunk type, the flags and the parent type. Here the first paren becomes the opening paren of a
// prototype, and both names carry the variable-definition flag that makes them the chunks to line
// up.
const std::vector<Mark> proto_params =
{
   { "(", 0, CT_FPAREN_OPEN, NONE, CT_FUNC_PROTO }, { "a", 0, CT_NONE, VAR, CT_NONE }, { "bb", 0, CT_NONE, VAR, CT_NONE },
};
// The paren has a function definition as parent here, not a prototype. Three flagged names are
// needed so that two of them can share the first line.
const std::vector<Mark> proto_three =
{
   { "(", 0, CT_FPAREN_OPEN, NONE, CT_FUNC_DEF }, { "a", 0, CT_NONE, VAR, CT_NONE }, { "b", 0, CT_NONE, VAR, CT_NONE },
   { "cc", 0, CT_NONE, VAR, CT_NONE },
};
// The name inside the parens carries both CT_FUNC_VAR and the variable flag, and the star before
// it is typed as a pointer; "cb" is therefore the chunk that lines up with "a", not the paren in
// front of it.
const std::vector<Mark> fn_pointer =
{
   { "(", 0, CT_FPAREN_OPEN, NONE, CT_FUNC_PROTO }, { "a", 0, CT_NONE, VAR, CT_NONE },
   { "*", 0, CT_PTR_TYPE, NONE, CT_NONE }, { "cb", 0, CT_FUNC_VAR, VAR, CT_NONE },
};


// The opening "void f(" is 7 wide, so types start at column 8 and "a" at 12. With "long bb" below,
// the name column is 13; with gap 3 it is 15, three blanks after the end of "long". In the
// threshold rows "bb" stands at 22, ten columns past "a": more than the limit of 3, so nothing
// moves, whereas a limit of 0 means no limit and "a" goes to 22. The function pointer puts "cb" at
// 15, and "a" follows it there.
INSTANTIATE_TEST_SUITE_P(
   Params, AlignMarkedCases,
   ::testing::Values(
      AlignCase{ "func_params_true", { { "align_func_params", "true" } },
                 "void f(int a,\n       long bb);\n", proto_params,
                 "void f(int  a,\n       long bb);\n" },
      AlignCase{ "func_params_false", { { "align_func_params", "false" } },
                 "void f(int a,\n       long bb);\n", proto_params,
                 "void f(int a,\n       long bb);\n" },
      AlignCase{ "leading_commas", { { "align_func_params", "true" } },
                 "void f(int a\n       , long bb);\n", proto_params,
                 "void f(int    a\n       , long bb);\n" },
      // two parameters on one line: the list is left alone
      AlignCase{ "two_on_a_line_given_up", { { "align_func_params", "true" } },
                 "void f(int a, int b,\n       long cc);\n", proto_three,
                 "void f(int a, int b,\n       long cc);\n" },
      AlignCase{ "default_span_2_joins_over_a_blank_line", { { "align_func_params", "true" } },
                 "void f(int a,\n\n       long bb);\n", proto_params,
                 "void f(int  a,\n\n       long bb);\n" },
      AlignCase{ "span_1", { { "align_func_params_span", "1" } },
                 "void f(int a,\n\n       long bb);\n", proto_params,
                 "void f(int a,\n\n       long bb);\n" },
      AlignCase{ "thresh_3", { { "align_func_params_span", "2" }, { "align_func_params_thresh", "3" } },
                 "void f(int a,\n       unsigned_long bb);\n", proto_params,
                 "void f(int a,\n       unsigned_long bb);\n" },
      AlignCase{ "thresh_0", { { "align_func_params_span", "2" }, { "align_func_params_thresh", "0" } },
                 "void f(int a,\n       unsigned_long bb);\n", proto_params,
                 "void f(int           a,\n       unsigned_long bb);\n" },
      AlignCase{ "gap_3", { { "align_func_params_span", "2" }, { "align_func_params_gap", "3" } },
                 "void f(int a,\n       long bb);\n", proto_params,
                 "void f(int    a,\n       long   bb);\n" },
      AlignCase{ "gap_ignored_without_span", { { "align_func_params", "true" }, { "align_func_params_gap", "3" } },
                 "void f(int a,\n       long bb);\n", proto_params,
                 "void f(int  a,\n       long bb);\n" },
      AlignCase{ "function_pointer_name", { { "align_func_params", "true" } },
                 "void f(int a,\n       void (*cb)(int));\n", fn_pointer,
                 "void f(int    a,\n       void (*cb)(int));\n" }),
   case_name);


// Only the function names are marked, since they are the chunks that move. The same table serves
// "long gg" and "unsigned_long gg" because a mark is found by the text of the name, not by its
// position.
const std::vector<Mark> two_protos =
{
   { "f", 0, CT_FUNC_PROTO, NONE, CT_NONE }, { "gg", 0, CT_FUNC_PROTO, NONE, CT_NONE },
};
// The braces need the one-liner flag as well as the names their type: it is the opening brace that
// moves in these rows. Index 1 picks the brace of the second function.
const std::vector<Mark> two_one_liners =
{
   { "f", 0, CT_FUNC_DEF, NONE, CT_NONE }, { "gg", 0, CT_FUNC_DEF, NONE, CT_NONE },
   { "{", 0, CT_NONE, PCF_ONE_LINER, CT_NONE }, { "{", 1, CT_NONE, PCF_ONE_LINER, CT_NONE },
};

// Names start at column 5 after "int " and 6 after "long ", so the common column is 6, or 8 with
// gap 3. After "unsigned_long " the name is at 15, ten past the other, which limit 3 refuses and
// limit 0 allows. The brace-level row uses span 3 so that distance cannot be what keeps the two
// names apart. In the one-line bodies the names already agree at column 6, and only the first
// brace moves, from 14 to 15.
INSTANTIATE_TEST_SUITE_P(
   Protos, AlignMarkedCases,
   ::testing::Values(
      AlignCase{ "span_1", { { "align_func_proto_span", "1" } },
                 "int f(void);\nlong gg(void);\n", two_protos,
                 "int  f(void);\nlong gg(void);\n" },
      AlignCase{ "span_0", { { "align_func_proto_span", "0" } },
                 "int f(void);\nlong gg(void);\n", two_protos,
                 "int f(void);\nlong gg(void);\n" },
      AlignCase{ "mix_var_proto_stops_it", { { "align_func_proto_span", "1" }, { "align_mix_var_proto", "true" } },
                 "int f(void);\nlong gg(void);\n", two_protos,
                 "int f(void);\nlong gg(void);\n" },
      AlignCase{ "gap_3", { { "align_func_proto_span", "1" }, { "align_func_proto_gap", "3" } },
                 "int f(void);\nlong gg(void);\n", two_protos,
                 "int    f(void);\nlong   gg(void);\n" },
      AlignCase{ "thresh_3", { { "align_func_proto_span", "1" }, { "align_func_proto_thresh", "3" } },
                 "int f(void);\nunsigned_long gg(void);\n", two_protos,
                 "int f(void);\nunsigned_long gg(void);\n" },
      AlignCase{ "thresh_0", { { "align_func_proto_span", "1" }, { "align_func_proto_thresh", "0" } },
                 "int f(void);\nunsigned_long gg(void);\n", two_protos,
                 "int           f(void);\nunsigned_long gg(void);\n" },
      AlignCase{ "brace_levels_apart", { { "align_func_proto_span", "3" } },
                 "int f(void);\nstruct S {\nlong gg(void);\n};\n", two_protos,
                 "int f(void);\nstruct S {\nlong gg(void);\n};\n" },
      AlignCase{ "one_line_bodies", { { "align_func_proto_span", "1" }, { "align_single_line_func", "true" }, { "align_single_line_brace", "true" } },
                 "void f(void) { }\nvoid gg(void) { }\n", two_one_liners,
                 "void f(void)  { }\nvoid gg(void) { }\n" },
      AlignCase{ "one_line_bodies_brace_false", { { "align_func_proto_span", "1" }, { "align_single_line_func", "true" }, { "align_single_line_brace", "false" } },
                 "void f(void) { }\nvoid gg(void) { }\n", two_one_liners,
                 "void f(void) { }\nvoid gg(void) { }\n" }),
   case_name);


// Names and both parens are typed for all three calls. The occurrence index runs over the whole
// text, so index 2 is the third call only as long as no other paren or "foo" comes before it in
// the input.
const std::vector<Mark> three_calls =
{
   { "foo", 0, CT_FUNC_CALL, NONE, CT_NONE }, { "foo", 1, CT_FUNC_CALL, NONE, CT_NONE }, { "foo", 2, CT_FUNC_CALL, NONE, CT_NONE },
   { "(", 0, CT_FPAREN_OPEN, NONE, CT_NONE }, { "(", 1, CT_FPAREN_OPEN, NONE, CT_NONE }, { "(", 2, CT_FPAREN_OPEN, NONE, CT_NONE },
   { ")", 0, CT_FPAREN_CLOSE, NONE, CT_NONE }, { ")", 1, CT_FPAREN_CLOSE, NONE, CT_NONE }, { ")", 2, CT_FPAREN_CLOSE, NONE, CT_NONE },
};
// Parens are counted across function names: index 1 belongs to bar, and the second foo owns index
// 2. Adding a call to the input means renumbering the rows after it.
const std::vector<Mark> calls_with_bar =
{
   { "foo", 0, CT_FUNC_CALL, NONE, CT_NONE }, { "bar", 0, CT_FUNC_CALL, NONE, CT_NONE }, { "foo", 1, CT_FUNC_CALL, NONE, CT_NONE },
   { "(", 0, CT_FPAREN_OPEN, NONE, CT_NONE }, { "(", 1, CT_FPAREN_OPEN, NONE, CT_NONE }, { "(", 2, CT_FPAREN_OPEN, NONE, CT_NONE },
   { ")", 0, CT_FPAREN_CLOSE, NONE, CT_NONE }, { ")", 1, CT_FPAREN_CLOSE, NONE, CT_NONE }, { ")", 2, CT_FPAREN_CLOSE, NONE, CT_NONE },
};
// Also used for the row where the first call follows "y = ". That call is typed like the other, so
// its place on the line is the only thing that keeps it out of the run.
const std::vector<Mark> two_calls =
{
   { "foo", 0, CT_FUNC_CALL, NONE, CT_NONE }, { "foo", 1, CT_FUNC_CALL, NONE, CT_NONE },
   { "(", 0, CT_FPAREN_OPEN, NONE, CT_NONE }, { "(", 1, CT_FPAREN_OPEN, NONE, CT_NONE },
   { ")", 0, CT_FPAREN_CLOSE, NONE, CT_NONE }, { ")", 1, CT_FPAREN_CLOSE, NONE, CT_NONE },
};

// T::foo begins its line through its type qualifier; o.foo is a member call
const std::vector<Mark> qualified_calls =
{
   { "T", 0, CT_TYPE, NONE, CT_NONE }, { "T", 1, CT_TYPE, NONE, CT_NONE },
   { "::", 0, CT_DC_MEMBER, NONE, CT_NONE }, { "::", 1, CT_DC_MEMBER, NONE, CT_NONE },
   { "foo", 0, CT_FUNC_CALL, NONE, CT_NONE }, { "foo", 1, CT_FUNC_CALL, NONE, CT_NONE },
   { "(", 0, CT_FPAREN_OPEN, NONE, CT_NONE }, { "(", 1, CT_FPAREN_OPEN, NONE, CT_NONE },
   { ")", 0, CT_FPAREN_CLOSE, NONE, CT_NONE }, { ")", 1, CT_FPAREN_CLOSE, NONE, CT_NONE },
};
// Same layout as the qualified table, with a word and a member dot before the name in place of a
// type and "::". The two tables differ just in what the text before the call is typed as.
const std::vector<Mark> member_calls =
{
   { "o", 0, CT_WORD, NONE, CT_NONE }, { "o", 1, CT_WORD, NONE, CT_NONE },
   { ".", 0, CT_MEMBER, NONE, CT_NONE }, { ".", 1, CT_MEMBER, NONE, CT_NONE },
   { "foo", 0, CT_FUNC_CALL, NONE, CT_NONE }, { "foo", 1, CT_FUNC_CALL, NONE, CT_NONE },
   { "(", 0, CT_FPAREN_OPEN, NONE, CT_NONE }, { "(", 1, CT_FPAREN_OPEN, NONE, CT_NONE },
   { ")", 0, CT_FPAREN_CLOSE, NONE, CT_NONE }, { ")", 1, CT_FPAREN_CLOSE, NONE, CT_NONE },
};

// Second arguments start at column 8 in "foo(1, 22)" and at 10 in "foo(333, 4)", so the shorter
// calls get two more blanks after the comma. That distance of 2 is also what the threshold rows
// turn on: a limit of 1 keeps the calls as they are and 0 lifts the limit. A blank line between
// calls is bridged by the default span and not by span 1. The bar row shows that the two foo calls
// are not joined across a call to another function.
INSTANTIATE_TEST_SUITE_P(
   SameCalls, AlignMarkedCases,
   ::testing::Values(
      AlignCase{ "same_func_call_params_true", { { "align_same_func_call_params", "true" } },
                 "x;\nfoo(1, 22);\nfoo(333, 4);\nfoo(5, 6);\n", three_calls,
                 "x;\nfoo(1,   22);\nfoo(333, 4);\nfoo(5,   6);\n" },
      AlignCase{ "same_func_call_params_false", { { "align_same_func_call_params", "false" } },
                 "x;\nfoo(1, 22);\nfoo(333, 4);\nfoo(5, 6);\n", three_calls,
                 "x;\nfoo(1, 22);\nfoo(333, 4);\nfoo(5, 6);\n" },
      AlignCase{ "another_function_ends_the_run", { { "align_same_func_call_params", "true" } },
                 "x;\nfoo(1, 22);\nbar(7, 8);\nfoo(333, 4);\n", calls_with_bar,
                 "x;\nfoo(1, 22);\nbar(7, 8);\nfoo(333, 4);\n" },
      AlignCase{ "call_not_at_line_start", { { "align_same_func_call_params", "true" } },
                 "x;\ny = foo(1, 22);\nfoo(333, 4);\n", two_calls,
                 "x;\ny = foo(1, 22);\nfoo(333, 4);\n" },
      AlignCase{ "type_qualified_call_begins_its_line", { { "align_same_func_call_params", "true" } },
                 "x;\nT::foo(1, 22);\nT::foo(333, 4);\n", qualified_calls,
                 "x;\nT::foo(1,   22);\nT::foo(333, 4);\n" },
      AlignCase{ "member_call_does_not", { { "align_same_func_call_params", "true" } },
                 "x;\no.foo(1, 22);\no.foo(333, 4);\n", member_calls,
                 "x;\no.foo(1, 22);\no.foo(333, 4);\n" },
      AlignCase{ "default_span_3", { { "align_same_func_call_params", "true" } },
                 "x;\nfoo(1, 22);\n\nfoo(333, 4);\n", two_calls,
                 "x;\nfoo(1,   22);\n\nfoo(333, 4);\n" },
      AlignCase{ "span_1", { { "align_same_func_call_params", "true" }, { "align_same_func_call_params_span", "1" } },
                 "x;\nfoo(1, 22);\n\nfoo(333, 4);\n", two_calls,
                 "x;\nfoo(1, 22);\n\nfoo(333, 4);\n" },
      AlignCase{ "thresh_1", { { "align_same_func_call_params", "true" }, { "align_same_func_call_params_thresh", "1" } },
                 "x;\nfoo(1, 22);\nfoo(333, 4);\n", two_calls,
                 "x;\nfoo(1, 22);\nfoo(333, 4);\n" },
      AlignCase{ "thresh_0", { { "align_same_func_call_params", "true" }, { "align_same_func_call_params_thresh", "0" } },
                 "x;\nfoo(1, 22);\nfoo(333, 4);\n", two_calls,
                 "x;\nfoo(1,   22);\nfoo(333, 4);\n" }),
   case_name);


// Column widths come from the widest item over all rows: "100" and "20" make the second items
// start at column 7 and the third at 11, and with right-aligned numbers the blanks go before the
// digits instead of after the comma. In the designator row the "=" stays put and the braces meet
// at column 8. A leading assign lands at column 6, one blank after ".bbb", and at 9 when rounded
// to a tab stop. No marks are given, so these rows work from the loaded text alone.
INSTANTIATE_TEST_SUITE_P(
   StructInit, AlignMarkedCases,
   ::testing::Values(
      AlignCase{ "rows_in_columns", { { "align_struct_init_span", "1" } },
                 "x = {\n{1, 2, 3},\n{100, 20, 3},\n};\n", {},
                 "x = {\n{1,   2,  3},\n{100, 20, 3},\n};\n" },
      AlignCase{ "span_0", { { "align_struct_init_span", "0" } },
                 "x = {\n{1, 2, 3},\n{100, 20, 3},\n};\n", {},
                 "x = {\n{1, 2, 3},\n{100, 20, 3},\n};\n" },
      AlignCase{ "number_right_true", { { "align_struct_init_span", "1" }, { "align_number_right", "true" } },
                 "x = {\n{1, 2, 3},\n{100, 20, 3},\n};\n", {},
                 "x = {\n{  1,  2, 3},\n{100, 20, 3},\n};\n" },
      AlignCase{ "designators", { { "align_struct_init_span", "1" } },
                 "x = {\n[0] = {1, 2},\n[10] = {100, 2},\n};\n", {},
                 "x = {\n[0] =  {1,   2},\n[10] = {100, 2},\n};\n" },
      AlignCase{ "on_tabstop_rounds_a_leading_assign", { { "align_struct_init_span", "1" }, { "align_on_tabstop", "true" } },
                 "x = {\n.a = 1,\n.bbb = 2,\n};\n", {},
                 "x = {\n.a      = 1,\n.bbb    = 2,\n};\n" },
      // the items of a wide row do not run into the commas of the table
      AlignCase{ "wide_row_keeps_a_blank_after_each_comma", { { "align_struct_init_span", "1" } },
                 "x = {\n0, 1, 2, 3,\n100,101,102,103,\n5, 6, 7, 8\n};\n", {},
                 "x = {\n0,   1,   2,   3,\n100, 101, 102, 103,\n5,   6,   7,   8\n};\n" },
      // one row's blank after a comma is kept in every row
      AlignCase{ "blank_after_comma_from_any_row", { { "align_struct_init_span", "1" } },
                 "x = {\n1,22,\n333, 4,\n};\n", {},
                 "x = {\n1,   22,\n333, 4,\n};\n" },
      // a line that begins inside a row's parens continues that row
      AlignCase{ "continuation_line_moves_with_its_row", { { "align_struct_init_span", "1" } },
                 "x = {\nF(a, 1,\n  b),\nF(ccc, 2, d),\n};\n", {},
                 "x = {\nF(a,   1,\n  b),\nF(ccc, 2, d),\n};\n" },
      AlignCase{ "leading_assign_without_tabstop", { { "align_struct_init_span", "1" }, { "align_on_tabstop", "false" } },
                 "x = {\n.a = 1,\n.bbb = 2,\n};\n", {},
                 "x = {\n.a   = 1,\n.bbb = 2,\n};\n" }),
   case_name);


// The anchor flag names the chunk of a typedef that is to be lined up. It is set by hand here so
// that these rows do not depend on the code that chooses it.
const std::vector<Mark> typedef_names =
{
   { "T", 0, CT_NONE, PCF_ANCHOR, CT_NONE }, { "U2", 0, CT_NONE, PCF_ANCHOR, CT_NONE },
};
// The anchor sits on the name and the star is typed on its own, which leaves it to the star style
// to decide whether the star stays behind, shares the column or hangs before it.
const std::vector<Mark> typedef_ptr =
{
   { "*", 0, CT_PTR_TYPE, NONE, CT_NONE }, { "P", 0, CT_NONE, PCF_ANCHOR, CT_NONE }, { "Q", 0, CT_NONE, PCF_ANCHOR, CT_NONE },
};
// Repeats the pointer table with the star replaced by a reference sign, so the amp style is tested
// apart from the star style.
const std::vector<Mark> typedef_ref =
{
   { "&", 0, CT_BYREF, NONE, CT_NONE }, { "P", 0, CT_NONE, PCF_ANCHOR, CT_NONE }, { "Q", 0, CT_NONE, PCF_ANCHOR, CT_NONE },
};

// Without a pointer the names meet at column 23, one past "typedef unsigned long ", or at 25 with
// gap 3. In the star and amp rows "Q" stands at 15 and shows the styles: style 0 leaves the sign
// at 13 and moves only "P" to 15, style 1 puts the sign itself at 15 and "P" at 16, and star style
// 2 puts "P" at 15 with the star just before it at 14.
INSTANTIATE_TEST_SUITE_P(
   Typedefs, AlignMarkedCases,
   ::testing::Values(
      AlignCase{ "span_1", { { "align_typedef_span", "1" } },
                 "typedef int T;\ntypedef unsigned long U2;\n", typedef_names,
                 "typedef int           T;\ntypedef unsigned long U2;\n" },
      AlignCase{ "span_0", { { "align_typedef_span", "0" } },
                 "typedef int T;\ntypedef unsigned long U2;\n", typedef_names,
                 "typedef int T;\ntypedef unsigned long U2;\n" },
      AlignCase{ "gap_3", { { "align_typedef_span", "1" }, { "align_typedef_gap", "3" } },
                 "typedef int T;\ntypedef unsigned long U2;\n", typedef_names,
                 "typedef int             T;\ntypedef unsigned long   U2;\n" },
      AlignCase{ "star_style_0", { { "align_typedef_span", "1" }, { "align_typedef_star_style", "0" } },
                 "typedef int *P;\ntypedef short Q;\n", typedef_ptr,
                 "typedef int * P;\ntypedef short Q;\n" },
      AlignCase{ "star_style_1", { { "align_typedef_span", "1" }, { "align_typedef_star_style", "1" } },
                 "typedef int *P;\ntypedef short Q;\n", typedef_ptr,
                 "typedef int   *P;\ntypedef short Q;\n" },
      AlignCase{ "star_style_2", { { "align_typedef_span", "1" }, { "align_typedef_star_style", "2" } },
                 "typedef int *P;\ntypedef short Q;\n", typedef_ptr,
                 "typedef int  *P;\ntypedef short Q;\n" },
      AlignCase{ "amp_style_0", { { "align_typedef_span", "1" }, { "align_typedef_amp_style", "0" } },
                 "typedef int &P;\ntypedef short Q;\n", typedef_ref,
                 "typedef int & P;\ntypedef short Q;\n" },
      AlignCase{ "amp_style_1", { { "align_typedef_span", "1" }, { "align_typedef_amp_style", "1" } },
                 "typedef int &P;\ntypedef short Q;\n", typedef_ref,
                 "typedef int   &P;\ntypedef short Q;\n" }),
   case_name);


// Only the two colons that open an operand section are typed; the operands after them are found
// from there.
const std::vector<Mark> asm_colons =
{
   { ":", 0, CT_ASM_COLON, NONE, CT_NONE }, { ":", 1, CT_ASM_COLON, NONE, CT_NONE },
};

// In the asm row the operand after the first colon moves out to column 5, where the next operand
// already stands, while the second colon's single operand stays where it is. A continued shift
// goes under the first "<<" at column 6; a continuation that does not begin with a shift gets the
// plain indent instead, column 5 for an indent of 4. The shift inside f(...) is at a deeper level
// and keeps its column. The comma initialiser rows switch the shift option off so that only the
// commas can move the second line, which lands under the "1" at column 6.
INSTANTIATE_TEST_SUITE_P(
   Operators, AlignMarkedCases,
   ::testing::Values(
      AlignCase{ "asm_colon_true", { { "align_asm_colon", "true" } },
                 "asm (\"x\"\n: \"=a\" (a),\n    \"=b\" (b)\n: \"c\" (c));\n", asm_colons,
                 "asm (\"x\"\n:   \"=a\" (a),\n    \"=b\" (b)\n: \"c\" (c));\n" },
      AlignCase{ "asm_colon_false", { { "align_asm_colon", "false" } },
                 "asm (\"x\"\n: \"=a\" (a),\n    \"=b\" (b)\n: \"c\" (c));\n", asm_colons,
                 "asm (\"x\"\n: \"=a\" (a),\n    \"=b\" (b)\n: \"c\" (c));\n" },
      AlignCase{ "left_shift_true", { { "align_left_shift", "true" } },
                 "cout << a\n<< bb;\n", {},
                 "cout << a\n     << bb;\n" },
      AlignCase{ "left_shift_false", { { "align_left_shift", "false" } },
                 "cout << a\n<< bb;\n", {},
                 "cout << a\n<< bb;\n" },
      AlignCase{ "left_shift_other_continuation_indented", { { "align_left_shift", "true" }, { "indent_columns", "4" } },
                 "cout << a\nbb;\n", {},
                 "cout << a\n    bb;\n" },
      AlignCase{ "left_shift_in_parens_takes_no_part", { { "align_left_shift", "true" } },
                 "cout << f(a\n<< b)\n<< cc;\n", {},
                 "cout << f(a\n<< b)\n     << cc;\n" },
      AlignCase{ "eigen_comma_init_true", { { "align_left_shift", "false" }, { "align_eigen_comma_init", "true" } },
                 "m << 1, 2,\n3, 4;\n", {},
                 "m << 1, 2,\n     3, 4;\n" },
      AlignCase{ "eigen_comma_init_false", { { "align_left_shift", "false" }, { "align_eigen_comma_init", "false" } },
                 "m << 1, 2,\n3, 4;\n", {},
                 "m << 1, 2,\n3, 4;\n" }),
   case_name);


// Bodies line up at column 16, one blank after "LONGER", or at 18 with gap 3. A define without a
// body takes no column of its own but still uses up a line: span 1 ends at it, span 2 reaches over
// it. For the macro with parameters, a body at 14 joins the one at 21 only when the together
// option is true; otherwise the two kinds form separate runs.
INSTANTIATE_TEST_SUITE_P(
   Defines, AlignFormatCases,
   ::testing::Values(
      AlignCase{ "pp_define_span_1", { { "align_pp_define_span", "1" } },
                 "#define A 1\n#define LONGER 2\n", {},
                 "#define A      1\n#define LONGER 2\n" },
      AlignCase{ "pp_define_span_0", { { "align_pp_define_span", "0" } },
                 "#define A 1\n#define LONGER 2\n", {},
                 "#define A 1\n#define LONGER 2\n" },
      AlignCase{ "pp_define_gap_3", { { "align_pp_define_span", "1" }, { "align_pp_define_gap", "3" } },
                 "#define A 1\n#define LONGER 2\n", {},
                 "#define A        1\n#define LONGER   2\n" },
      // a macro continued with a backslash counts as one line
      AlignCase{ "pp_define_continued_macro_is_one_line", { { "align_pp_define_span", "1" } },
                 "#define A 1 \\\n+ 2\n#define LONGER 2\n", {},
                 "#define A      1 \\\n\t+ 2\n#define LONGER 2\n" },
      AlignCase{ "pp_define_empty_body_span_1", { { "align_pp_define_span", "1" } },
                 "#define A 1\n#define X\n#define LONGER 2\n", {},
                 "#define A 1\n#define X\n#define LONGER 2\n" },
      AlignCase{ "pp_define_empty_body_span_2", { { "align_pp_define_span", "2" } },
                 "#define A 1\n#define X\n#define LONGER 2\n", {},
                 "#define A      1\n#define X\n#define LONGER 2\n" },
      AlignCase{ "pp_define_together_false", { { "align_pp_define_span", "1" }, { "align_pp_define_together", "false" } },
                 "#define F(x) x\n#define LONGER_NAME 2\n", {},
                 "#define F(x) x\n#define LONGER_NAME 2\n" },
      AlignCase{ "pp_define_together_true", { { "align_pp_define_span", "1" }, { "align_pp_define_together", "true" } },
                 "#define F(x) x\n#define LONGER_NAME 2\n", {},
                 "#define F(x)        x\n#define LONGER_NAME 2\n" }),
   case_name);


// with the marking passes: which chunk of a function typedef is aligned
const char *const fn_typedefs = "typedef int T;\ntypedef unsigned long U2;\ntypedef int (*cmp_t)(int);\n";

// Plain names meet at column 23, and span 3 is used throughout the typedef rows. Style 0 leaves
// the function typedef alone, style 1 puts its paren at 23, and style 2 puts its name there; with
// star style 2 the "(*" then hangs before the column, starting at 21.
INSTANTIATE_TEST_SUITE_P(
   MarkedTypedefs, AlignFormatCases,
   ::testing::Values(
      AlignCase{ "typedef_func_0_apart", { { "align_typedef_span", "3" }, { "align_typedef_func", "0" } },
                 fn_typedefs, {},
                 "typedef int           T;\ntypedef unsigned long U2;\ntypedef int (*cmp_t)(int);\n" },
      AlignCase{ "typedef_func_1_paren_with_the_types", { { "align_typedef_span", "3" }, { "align_typedef_func", "1" } },
                 fn_typedefs, {},
                 "typedef int           T;\ntypedef unsigned long U2;\ntypedef int           (*cmp_t)(int);\n" },
      AlignCase{ "typedef_func_2_name_with_the_names", { { "align_typedef_span", "3" }, { "align_typedef_func", "2" }, { "align_typedef_star_style", "2" } },
                 fn_typedefs, {},
                 "typedef int           T;\ntypedef unsigned long U2;\ntypedef int         (*cmp_t)(int);\n" },
      AlignCase{ "variable_names", { { "align_var_def_span", "1" } },
                 "int a;\nlong bb;\n", {},
                 "int  a;\nlong bb;\n" }),
   case_name);


// The colons are selected by index because a declaration repeats them, and the three closing
// parens get the declaration as parent type, one for the return type and two for the arguments.
const std::vector<Mark> oc_decl =
{
   { "-", 0, CT_OC_SCOPE, NONE, CT_NONE }, { ":", 0, CT_OC_COLON, NONE, CT_NONE }, { ":", 1, CT_OC_COLON, NONE, CT_NONE },
   { ")", 0, CT_NONE, NONE, CT_OC_MSG_DECL }, { ")", 1, CT_NONE, NONE, CT_OC_MSG_DECL }, { ")", 2, CT_NONE, NONE, CT_OC_MSG_DECL },
};
// Besides the colons, the selector names are marked, since a name has to move for its colon to
// reach the common column. The opening square bracket is what ties the message together through
// its parent type.
const std::vector<Mark> oc_msg =
{
   { "[", 0, CT_SQUARE_OPEN, NONE, CT_OC_MSG }, { ":", 0, CT_OC_COLON, NONE, CT_NONE }, { ":", 1, CT_OC_COLON, NONE, CT_NONE },
   { "doA", 0, CT_OC_MSG_NAME, NONE, CT_NONE }, { "withB", 0, CT_OC_MSG_NAME, NONE, CT_NONE },
};
// Differs from the table above only in the second selector name. A mark looks its chunk up by
// text, so "withBB" needs a row of its own.
const std::vector<Mark> oc_msg_first_line_bare =
{
   { "[", 0, CT_SQUARE_OPEN, NONE, CT_OC_MSG }, { ":", 0, CT_OC_COLON, NONE, CT_NONE }, { ":", 1, CT_OC_COLON, NONE, CT_NONE },
   { "doA", 0, CT_OC_MSG_NAME, NONE, CT_NONE }, { "withBB", 0, CT_OC_MSG_NAME, NONE, CT_NONE },
};
// The closing parens get the method specification as parent here rather than the declaration, so
// these rows exercise the name after the return type and no colon.
const std::vector<Mark> oc_specs =
{
   { "a", 0, CT_OC_MSG_SPEC, NONE, CT_NONE }, { "bb", 0, CT_OC_MSG_SPEC, NONE, CT_NONE },
   { ")", 0, CT_NONE, NONE, CT_OC_MSG_SPEC }, { ")", 1, CT_NONE, NONE, CT_OC_MSG_SPEC },
};

// It is the colons that share a column, so the names before them shift: in the declaration "withB"
// moves right by one to bring its colon from 11 to 12. In the two first-colon rows the first colon
// stands at 7 and the second at 11; with the option true, "doA" gets four more blanks, otherwise
// both lines stay. In the Xcode-like rows the shorter "doA" is pushed right by three so that both
// colons meet at 7, and is left at the margin when the option is true.
INSTANTIATE_TEST_SUITE_P(
   ObjC, AlignMarkedCases,
   ::testing::Values(
      AlignCase{ "decl_colon_true", { { "align_oc_decl_colon", "true" } },
                 "- (void)doA:(int)a\n     withB:(int)b;\n", oc_decl,
                 "- (void)doA:(int)a\n      withB:(int)b;\n" },
      AlignCase{ "decl_colon_false", { { "align_oc_decl_colon", "false" } },
                 "- (void)doA:(int)a\n     withB:(int)b;\n", oc_decl,
                 "- (void)doA:(int)a\n     withB:(int)b;\n" },
      AlignCase{ "msg_colon_span_1", { { "align_oc_msg_colon_span", "1" } },
                 "[obj doA:1\nwithB:2];\n", oc_msg,
                 "[obj doA:1\n   withB:2];\n" },
      AlignCase{ "msg_colon_span_0", { { "align_oc_msg_colon_span", "0" } },
                 "[obj doA:1\nwithB:2];\n", oc_msg,
                 "[obj doA:1\nwithB:2];\n" },
      // the first colon would have to move: it stays unless asked
      AlignCase{ "msg_colon_first_false", { { "align_oc_msg_colon_span", "1" }, { "align_oc_msg_colon_first", "false" }, { "indent_oc_msg_prioritize_first_colon", "false" } },
                 "[o doA:1\n     withB:2];\n", oc_msg,
                 "[o doA:1\n     withB:2];\n" },
      AlignCase{ "msg_colon_first_true", { { "align_oc_msg_colon_span", "1" }, { "align_oc_msg_colon_first", "true" }, { "indent_oc_msg_prioritize_first_colon", "false" } },
                 "[o doA:1\n     withB:2];\n", oc_msg,
                 "[o     doA:1\n     withB:2];\n" },
      AlignCase{ "msg_colon_xcode_like_false", { { "align_oc_msg_colon_span", "3" }, { "align_oc_msg_colon_first", "true" }, { "align_oc_msg_colon_xcode_like", "false" } },
                 "[obj\ndoA:1\nwithBB:2];\n", oc_msg_first_line_bare,
                 "[obj\n   doA:1\nwithBB:2];\n" },
      AlignCase{ "msg_colon_xcode_like_true", { { "align_oc_msg_colon_span", "3" }, { "align_oc_msg_colon_first", "true" }, { "align_oc_msg_colon_xcode_like", "true" } },
                 "[obj\ndoA:1\nwithBB:2];\n", oc_msg_first_line_bare,
                 "[obj\ndoA:1\nwithBB:2];\n" },
      AlignCase{ "msg_spec_span_1", { { "align_oc_msg_spec_span", "1" } },
                 "- (void)a;\n- (int)bb;\n", oc_specs,
                 "- (void)a;\n- (int) bb;\n" },
      AlignCase{ "msg_spec_span_0", { { "align_oc_msg_spec_span", "0" } },
                 "- (void)a;\n- (int)bb;\n", oc_specs,
                 "- (void)a;\n- (int)bb;\n" }),
   case_name);


// Adds a loader for the message tests below and gives the other tests the same load, mark and
// lookup helpers without a parameter table.
class AlignEdgeTest : public align_support::AlignTest
{
protected:
   //! Loads an Objective-C message send with the selector parts doA and withBBB, marked as the marking does.
   void load_message(const char *text)
   {
      // Loading has to come first, as the marks look up chunks that exist only once the text is
      // loaded. The text passed in must contain both selector names and two colons for the marks
      // to have something to land on.
      load(text, LANG_OC);
      mark("[", CT_SQUARE_OPEN)->parent_type = CT_OC_MSG;
      mark(":", CT_OC_COLON, 0);
      mark(":", CT_OC_COLON, 1);
      mark("doA", CT_OC_MSG_NAME);
      mark("withBBB", CT_OC_MSG_NAME);
   }
};


TEST_F(AlignEdgeTest, FunctionPointerParensAreRetyped)
{
   // The name and the expected text are left empty because this test looks at the chunks and does
   // not compare rendered text.
   prepare(AlignCase{ "", { { "align_func_params", "true" } }, "void f(int a,\n       void (*cb)(int));\n", fn_pointer, "" });
   align_all();
   // Parens are counted from the start of the text: index 0 is the parameter list of f, 1 the
   // paren around "*cb", and 2 the list of the pointed-to function. Closing parens count in their
   // own order, so index 0 is the one right after "cb".
   EXPECT_EQ(CT_PPAREN_OPEN, at("(", 1)->type);
   EXPECT_EQ(CT_PPAREN_CLOSE, at(")", 0)->type);
   EXPECT_EQ(CT_PAREN_OPEN, at("(", 2)->type);
   // The star and the name are expected at the level of the paren that encloses them, so that "cb"
   // can be compared with the other parameters of f as if it were not nested.
   EXPECT_EQ(at("(", 1)->level, at("cb")->level);
   EXPECT_EQ(at("(", 1)->level, at("*")->level);
}


TEST_F(AlignEdgeTest, DesignatorSquareGetsItsParent)
{
   load("x = {\n[0] = {1, 2},\n[10] = {100, 2},\n};\n");
   // Called directly on the outer brace, with no span set, to look at what the aligner records
   // about designators rather than at the resulting columns.
   align_init_brace(at("{"));
   EXPECT_EQ(CT_TSQUARE, at("[")->parent_type);
   EXPECT_TRUE(cpd.al_designators);
}


TEST_F(AlignEdgeTest, MessageAlignerInsertsItsSpaceOnce)
{
   // These options are set before the first call because the aligner reads them while it runs. The
   // first-colon priority must be false: with it true no space is inserted, as a later test
   // checks.
   options::align_oc_msg_colon_span              = 1;
   options::indent_oc_msg_colon                  = 3;
   options::indent_oc_msg_prioritize_first_colon = false;
   load_message("[obj doA:1\nwithBBB:2];\n");

   // the width loop runs the aligners again and again
   align_oc_msg_colon(at("["));
   align_oc_msg_colon(at("["));
   align_oc_msg_colon(at("["));
   // A space that was inserted sits right before the second selector name, so the chunk before
   // that name is the one to examine.
   chunk_t *space = chunk_get_prev(at("withBBB"));

   // An assertion is used here because the checks below read this chunk; if it is not the inserted
   // space, they would describe something else.
   ASSERT_TRUE(chunk_is_token(space, CT_SPACE));
   EXPECT_EQ("  ", test_support::plain(space));
   // With three calls made, a second space chunk in front of the first would show that a repeated
   // call had added its own instead of reusing or recognising the existing one.
   EXPECT_FALSE(chunk_is_token(chunk_get_prev(space), CT_SPACE));
   // The inserted chunk has to share the level of the name it precedes, so code that walks chunks
   // by level meets both together.
   EXPECT_EQ(at("withBBB")->level, space->level);
}


// Checks the undo step of the message aligner: it must clear the flags and links that alignment
// left on the selector names and colons, and report through its return value whether there was
// something to clear.
TEST_F(AlignEdgeTest, ForgettingMessageColonsFreesTheSelectorNames)
{
   options::align_oc_msg_colon_span              = 1;
   options::indent_oc_msg_prioritize_first_colon = false;
   load_message("[obj doA:1\nwithBBB:2];\n");

   // nothing aligned yet: nothing to forget
   EXPECT_FALSE(align_oc_msg_colons_forget());

   align_oc_msg_colon(at("["));
   // These assertions prove that alignment really set the flags and the link. Without them the
   // checks after the undo would also pass on chunks that had not been aligned at all.
   ASSERT_TRUE(at("withBBB")->flags.test(PCF_DONT_INDENT));
   ASSERT_TRUE(at(":", 0)->flags.test(PCF_ALIGN_START));
   ASSERT_NE(nullptr, at(":", 0)->align().next);

   EXPECT_TRUE(align_oc_msg_colons_forget());

   // Both names are inspected for the start flag and link as well as the indent flag, so a
   // leftover from either end of an aligned group is caught.
   for (const char *name : { "doA", "withBBB" })
   {
      SCOPED_TRACE(name);
      EXPECT_FALSE(at(name)->flags.test(PCF_DONT_INDENT));
      EXPECT_FALSE(at(name)->flags.test(PCF_ALIGN_START));
      EXPECT_EQ(nullptr, at(name)->align().next);
   }

   // The two colons share the same text and are told apart by index; the link is checked on both
   // because the first one was seen pointing onward above.
   for (std::size_t idx = 0; idx < 2; idx++)
   {
      EXPECT_FALSE(at(":", idx)->flags.test(PCF_ALIGN_START));
      EXPECT_EQ(nullptr, at(":", idx)->align().next);
   }
   // a second call finds nothing left
   EXPECT_FALSE(align_oc_msg_colons_forget());
}


// Counterpart of the inserted-space test: the same span and colon indent, but with priority given
// to the first colon, which must suppress the extra space chunk before the second name.
TEST_F(AlignEdgeTest, PrioritisingTheFirstColonInsertsNoSpace)
{
   options::align_oc_msg_colon_span              = 1;
   options::indent_oc_msg_colon                  = 3;
   options::indent_oc_msg_prioritize_first_colon = true;
   load_message("[obj doA:1\n      withBBB:2];\n");
   align_oc_msg_colon(at("["));
   EXPECT_FALSE(chunk_is_token(chunk_get_prev(at("withBBB")), CT_SPACE));
}


TEST_F(AlignEdgeTest, DeepParameterLineBreakIsIgnored)
{
   // a line break nested deeper than the stacks reach is passed over
   std::string text = "void f(int a,\n       int ";

   // Seventeen parens go one past the stack limit of 16 that the nesting death test below quotes.
   // Only the line break sits at that depth; the flagged parameter "a" is at the ordinary level of
   // the list.
   text += std::string(17, '(') + "\n" + std::string(17, ')') + " bb);\n";
   load(text);
   mark("(", CT_FPAREN_OPEN)->parent_type = CT_FUNC_PROTO;
   flag("a", pcf_flags_t(PCF_VAR_DEF));
   align_func_param(at("("));
   // There is no value to compare: reaching this line shows that the aligner returned instead of
   // ending the process.
   SUCCEED();
}


using AlignDeathTest = AlignEdgeTest;


// The alias gives these tests their own suite name while they keep the fixture. GoogleTest runs
// suites whose name ends in DeathTest before the others.
TEST_F(AlignDeathTest, ParameterNestedTooDeepEndsTheRun)
{
   std::string text = "void f(int x,\n       ";

   // In contrast to the deep line break above, the flagged parameter itself sits inside the 17
   // parens, so a stack for its level is really asked for and the limit of 16 is hit.
   text += std::string(17, '(') + "a" + std::string(17, ')') + ");\n";
   load(text);
   mark("(", CT_FPAREN_OPEN)->parent_type = CT_FUNC_PROTO;
   flag("a", pcf_flags_t(PCF_VAR_DEF));
   // EXPECT_EXIT runs the call in a child process and matches the pattern against its error
   // output, so the test program survives the exit. The wording is compared literally, including
   // its spelling: a change to the message needs the same change here.
   EXPECT_EXIT(align_func_param(at("(")), ::testing::ExitedWithCode(70),
               "Not enought memory for Stack\n.*the current maximum is 16\n");
}


TEST_F(AlignDeathTest, InitialiserRowOverTheTableLimitEndsTheRun)
{
   std::string text = "x = {\n";

   // Adds 8001 items, each with a comma, and the line after the loop adds one more, so a single
   // row holds 8002 items against a table limit of 8000.
   for (int idx = 0; idx < 8001; idx++)
   {
      text += "1, ";
   }
   text += "1\n};\n";
   load(text);
   // The span has to be nonzero, since with 0 the initialiser aligner leaves rows alone, as the
   // table of initialiser cases shows.
   options::align_struct_init_span = 1;
   // The line number is fixed at 2 because the row follows the line with the brace, while the
   // column is left open in the pattern so that the test does not depend on exactly which item is
   // reported.
   EXPECT_EXIT(align_struct_initializers(), ::testing::ExitedWithCode(70),
               "Number of 'entry' to be aligned is too big for the current value 8000,\nat line 2, column [0-9]+.\nPlease make a report.\n");
}

} // namespace
