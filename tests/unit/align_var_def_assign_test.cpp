/**
 * Tables of the variable-definition and assignment aligners: each option
 * with a value that aligns and one that does not (or aligns otherwise).
 */
#include "align.h"
#include "align_support.h"
#include "newlines.h"

#include <string>

using namespace quorvel;
using align_support::AlignCase;
using align_support::Mark;
using align_support::var_1st;


namespace
{

// One fixture serves the three tables VarDef, Bodies and Assign. GoogleTest puts the table's name
// in front of each test, so a row name such as span_0 or thresh_4 may occur in two tables but has
// to be unique within its own. Row names become part of the test name, so they should hold only
// letters, digits and underscores.
class AlignAllCases
   : public align_support::AlignTest
   , public ::testing::WithParamInterface<AlignCase>
{
};


// Each row runs through the same three steps: options, text and marks are set up, the aligners
// move columns, and the list is written back for an exact comparison. SetUp has put every option
// back to its default, so a row names just the options it depends on, and a changed default can
// alter the result of a row that leaves that option out.
TEST_P(AlignAllCases, AlignsAsTheOptionsSay)
{
   const AlignCase &tc = GetParam();

   // Options are applied before the text is loaded, and marks are set last, because they refer to
   // chunks that exist only after loading. An ASSERT that fails in there leaves only the helper,
   // not this test, so a mistyped option name can show up as two failures: the assertion itself
   // and then a text that differs.
   prepare(tc);
   // The row does not choose an aligner by itself. Its options decide what this call does, which
   // is why a row can also show that setting one option leaves another kind of line alone.
   align_all();
   // Rendering pads with blanks up to each chunk's column, so a column that is off by one shows as
   // one blank too many or too few. Where a chunk would overlap the text before it, one blank is
   // put between them, and the row fails on that visible difference instead of on glued words.
   EXPECT_EQ(tc.expected, render());
}


// Stands for "no flags to add" in the mark tables below. Marking ORs flags into a chunk, so this
// value leaves the flags from parsing as they are. It cannot be used to clear them.
const pcf_flags_t NONE;


// ---------------------------------------------------------------------------
// variable definitions

INSTANTIATE_TEST_SUITE_P(
   VarDef, AlignAllCases,
   ::testing::Values(
      AlignCase{ "span_1", { { "align_var_def_span", "1" } },
                 "int a;\nlong bb;\n", { { "a", 0, CT_NONE, var_1st(), CT_NONE }, { "bb", 0, CT_NONE, var_1st(), CT_NONE } },
                 "int  a;\nlong bb;\n" },
      AlignCase{ "span_0", {},
                 "int a;\nlong bb;\n", { { "a", 0, CT_NONE, var_1st(), CT_NONE }, { "bb", 0, CT_NONE, var_1st(), CT_NONE } },
                 "int a;\nlong bb;\n" },
      AlignCase{ "span_1_blank_line_between", { { "align_var_def_span", "1" } },
                 "int a;\n\nlong bb;\n", { { "a", 0, CT_NONE, var_1st(), CT_NONE }, { "bb", 0, CT_NONE, var_1st(), CT_NONE } },
                 "int a;\n\nlong bb;\n" },
      AlignCase{ "span_2_blank_line_between", { { "align_var_def_span", "2" } },
                 "int a;\n\nlong bb;\n", { { "a", 0, CT_NONE, var_1st(), CT_NONE }, { "bb", 0, CT_NONE, var_1st(), CT_NONE } },
                 "int  a;\n\nlong bb;\n" },
      AlignCase{ "thresh_4", { { "align_var_def_span", "1" }, { "align_var_def_thresh", "4" } },
                 "int a;\nunsigned_long bb;\n", { { "a", 0, CT_NONE, var_1st(), CT_NONE }, { "bb", 0, CT_NONE, var_1st(), CT_NONE } },
                 "int a;\nunsigned_long bb;\n" },
      AlignCase{ "thresh_0", { { "align_var_def_span", "1" }, { "align_var_def_thresh", "0" } },
                 "int a;\nunsigned_long bb;\n", { { "a", 0, CT_NONE, var_1st(), CT_NONE }, { "bb", 0, CT_NONE, var_1st(), CT_NONE } },
                 "int           a;\nunsigned_long bb;\n" },
      AlignCase{ "gap_3", { { "align_var_def_span", "1" }, { "align_var_def_gap", "3" } },
                 "int a;\nlong bb;\n", { { "a", 0, CT_NONE, var_1st(), CT_NONE }, { "bb", 0, CT_NONE, var_1st(), CT_NONE } },
                 "int    a;\nlong   bb;\n" },
      AlignCase{ "star_style_0", { { "align_var_def_span", "1" }, { "align_var_def_star_style", "0" } },
                 "int *a;\nshort b;\n", { { "*", 0, CT_PTR_TYPE, NONE, CT_NONE }, { "a", 0, CT_NONE, var_1st(), CT_NONE }, { "b", 0, CT_NONE, var_1st(), CT_NONE } },
                 "int * a;\nshort b;\n" },
      AlignCase{ "star_style_1", { { "align_var_def_span", "1" }, { "align_var_def_star_style", "1" } },
                 "int *a;\nshort b;\n", { { "*", 0, CT_PTR_TYPE, NONE, CT_NONE }, { "a", 0, CT_NONE, var_1st(), CT_NONE }, { "b", 0, CT_NONE, var_1st(), CT_NONE } },
                 "int   *a;\nshort b;\n" },
      AlignCase{ "star_style_2", { { "align_var_def_span", "1" }, { "align_var_def_star_style", "2" } },
                 "int *a;\nshort b;\n", { { "*", 0, CT_PTR_TYPE, NONE, CT_NONE }, { "a", 0, CT_NONE, var_1st(), CT_NONE }, { "b", 0, CT_NONE, var_1st(), CT_NONE } },
                 "int  *a;\nshort b;\n" },
      AlignCase{ "amp_style_0", { { "align_var_def_span", "1" }, { "align_var_def_amp_style", "0" } },
                 "int &a;\nshort b;\n", { { "&", 0, CT_BYREF, NONE, CT_NONE }, { "a", 0, CT_NONE, var_1st(), CT_NONE }, { "b", 0, CT_NONE, var_1st(), CT_NONE } },
                 "int & a;\nshort b;\n" },
      AlignCase{ "amp_style_1", { { "align_var_def_span", "1" }, { "align_var_def_amp_style", "1" } },
                 "int &a;\nshort b;\n", { { "&", 0, CT_BYREF, NONE, CT_NONE }, { "a", 0, CT_NONE, var_1st(), CT_NONE }, { "b", 0, CT_NONE, var_1st(), CT_NONE } },
                 "int   &a;\nshort b;\n" },
      AlignCase{ "qualified_name_by_its_start", { { "align_var_def_span", "1" } },
                 "int ns::m;\nlong bb;\n", { { "::", 0, CT_DC_MEMBER, NONE, CT_NONE }, { "m", 0, CT_NONE, var_1st(), CT_NONE }, { "bb", 0, CT_NONE, var_1st(), CT_NONE } },
                 "int  ns::m;\nlong bb;\n" },
      AlignCase{ "first_definition_of_a_line", { { "align_var_def_span", "1" } },
                 "int a; int b;\nlong cc;\n", { { "a", 0, CT_NONE, var_1st(), CT_NONE }, { "b", 0, CT_NONE, var_1st(), CT_NONE }, { "cc", 0, CT_NONE, var_1st(), CT_NONE } },
                 "int  a; int b;\nlong cc;\n" },
      AlignCase{ "parameter_never", { { "align_var_def_span", "1" } },
                 "int a;\nlong bb;\n", { { "a", 0, CT_NONE, var_1st() | PCF_IN_FCN_DEF, CT_NONE }, { "bb", 0, CT_NONE, var_1st(), CT_NONE } },
                 "int a;\nlong bb;\n" },
      AlignCase{ "inline_false", { { "align_var_def_span", "1" }, { "align_var_def_inline", "false" } },
                 "int a;\nlong bb;\n", { { "a", 0, CT_NONE, var_1st() | PCF_VAR_INLINE, CT_NONE }, { "bb", 0, CT_NONE, var_1st(), CT_NONE } },
                 "int a;\nlong bb;\n" },
      AlignCase{ "inline_true", { { "align_var_def_span", "1" }, { "align_var_def_inline", "true" } },
                 "int a;\nlong bb;\n", { { "a", 0, CT_NONE, var_1st() | PCF_VAR_INLINE, CT_NONE }, { "bb", 0, CT_NONE, var_1st(), CT_NONE } },
                 "int  a;\nlong bb;\n" },
      AlignCase{ "initialiser_body_skipped", { { "align_var_def_span", "1" } },
                 "x = {\nint a;\nlong bb;\n};\n", { { "a", 0, CT_NONE, var_1st(), CT_NONE }, { "bb", 0, CT_NONE, var_1st(), CT_NONE } },
                 "x = {\nint a;\nlong bb;\n};\n" },
      AlignCase{ "colon_true", { { "align_var_def_span", "1" }, { "align_var_def_colon", "true" } },
                 "int a : 1;\nlong bb : 2;\n",
                 { { "a", 0, CT_NONE, var_1st(), CT_NONE }, { "bb", 0, CT_NONE, var_1st(), CT_NONE }, { ":", 0, CT_BIT_COLON, NONE, CT_NONE }, { ":", 1, CT_BIT_COLON, NONE, CT_NONE } },
                 "int  a  : 1;\nlong bb : 2;\n" },
      AlignCase{ "colon_false", { { "align_var_def_span", "1" }, { "align_var_def_colon", "false" } },
                 "int a : 1;\nlong bb : 2;\n",
                 { { "a", 0, CT_NONE, var_1st(), CT_NONE }, { "bb", 0, CT_NONE, var_1st(), CT_NONE }, { ":", 0, CT_BIT_COLON, NONE, CT_NONE }, { ":", 1, CT_BIT_COLON, NONE, CT_NONE } },
                 "int  a : 1;\nlong bb : 2;\n" },
      AlignCase{ "colon_gap_2", { { "align_var_def_span", "1" }, { "align_var_def_colon", "true" }, { "align_var_def_colon_gap", "2" } },
                 "int a : 1;\nlong bb : 2;\n",
                 { { "a", 0, CT_NONE, var_1st(), CT_NONE }, { "bb", 0, CT_NONE, var_1st(), CT_NONE }, { ":", 0, CT_BIT_COLON, NONE, CT_NONE }, { ":", 1, CT_BIT_COLON, NONE, CT_NONE } },
                 "int  a   : 1;\nlong bb  : 2;\n" },
      AlignCase{ "unnamed_bit_field_colon", { { "align_var_def_span", "1" } },
                 "int : 1;\nlong : 2;\n",
                 { { ":", 0, CT_BIT_COLON, NONE, CT_NONE }, { ":", 1, CT_BIT_COLON, NONE, CT_NONE } },
                 "int  : 1;\nlong : 2;\n" },
      AlignCase{ "attribute_true", { { "align_var_def_span", "1" }, { "align_var_def_attribute", "true" } },
                 "int a ATTR;\nlong bb ATTR;\n",
                 { { "a", 0, CT_NONE, var_1st(), CT_NONE }, { "bb", 0, CT_NONE, var_1st(), CT_NONE }, { "ATTR", 0, CT_ATTRIBUTE, NONE, CT_NONE }, { "ATTR", 1, CT_ATTRIBUTE, NONE, CT_NONE } },
                 "int  a  ATTR;\nlong bb ATTR;\n" },
      AlignCase{ "attribute_false", { { "align_var_def_span", "1" }, { "align_var_def_attribute", "false" } },
                 "int a ATTR;\nlong bb ATTR;\n",
                 { { "a", 0, CT_NONE, var_1st(), CT_NONE }, { "bb", 0, CT_NONE, var_1st(), CT_NONE }, { "ATTR", 0, CT_ATTRIBUTE, NONE, CT_NONE }, { "ATTR", 1, CT_ATTRIBUTE, NONE, CT_NONE } },
                 "int  a ATTR;\nlong bb ATTR;\n" },
      AlignCase{ "mix_var_proto_true", { { "align_var_def_span", "1" }, { "align_mix_var_proto", "true" } },
                 "int a;\nvoid fn(void);\n", { { "a", 0, CT_NONE, var_1st(), CT_NONE }, { "fn", 0, CT_FUNC_PROTO, NONE, CT_NONE } },
                 "int  a;\nvoid fn(void);\n" },
      AlignCase{ "mix_var_proto_false", { { "align_var_def_span", "1" }, { "align_mix_var_proto", "false" } },
                 "int a;\nvoid fn(void);\n", { { "a", 0, CT_NONE, var_1st(), CT_NONE }, { "fn", 0, CT_FUNC_PROTO, NONE, CT_NONE } },
                 "int a;\nvoid fn(void);\n" },
      AlignCase{ "single_line_func_true", { { "align_var_def_span", "1" }, { "align_mix_var_proto", "true" }, { "align_single_line_func", "true" } },
                 "int a;\nvoid fn(void) { }\n", { { "a", 0, CT_NONE, var_1st(), CT_NONE }, { "fn", 0, CT_FUNC_DEF, NONE, CT_NONE } },
                 "int  a;\nvoid fn(void) { }\n" },
      AlignCase{ "single_line_func_false", { { "align_var_def_span", "1" }, { "align_mix_var_proto", "true" }, { "align_single_line_func", "false" } },
                 "int a;\nvoid fn(void) { }\n", { { "a", 0, CT_NONE, var_1st(), CT_NONE }, { "fn", 0, CT_FUNC_DEF, NONE, CT_NONE } },
                 "int a;\nvoid fn(void) { }\n" },
      AlignCase{ "single_line_brace_true",
                 { { "align_var_def_span", "1" }, { "align_mix_var_proto", "true" }, { "align_single_line_func", "true" }, { "align_single_line_brace", "true" } },
                 "void f(void) { }\nvoid gg(void) { }\n",
                 { { "f", 0, CT_FUNC_DEF, NONE, CT_NONE }, { "gg", 0, CT_FUNC_DEF, NONE, CT_NONE }, { "{", 0, CT_NONE, PCF_ONE_LINER, CT_NONE }, { "{", 1, CT_NONE, PCF_ONE_LINER, CT_NONE } },
                 "void f(void)  { }\nvoid gg(void) { }\n" },
      AlignCase{ "single_line_brace_false",
                 { { "align_var_def_span", "1" }, { "align_mix_var_proto", "true" }, { "align_single_line_func", "true" }, { "align_single_line_brace", "false" } },
                 "void f(void) { }\nvoid gg(void) { }\n",
                 { { "f", 0, CT_FUNC_DEF, NONE, CT_NONE }, { "gg", 0, CT_FUNC_DEF, NONE, CT_NONE }, { "{", 0, CT_NONE, PCF_ONE_LINER, CT_NONE }, { "{", 1, CT_NONE, PCF_ONE_LINER, CT_NONE } },
                 "void f(void) { }\nvoid gg(void) { }\n" },
      AlignCase{ "single_line_brace_gap_2",
                 { { "align_var_def_span", "1" }, { "align_mix_var_proto", "true" }, { "align_single_line_func", "true" }, { "align_single_line_brace", "true" },
                   { "align_single_line_brace_gap", "2" } },
                 "void f(void) { }\nvoid gg(void) { }\n",
                 { { "f", 0, CT_FUNC_DEF, NONE, CT_NONE }, { "gg", 0, CT_FUNC_DEF, NONE, CT_NONE }, { "{", 0, CT_NONE, PCF_ONE_LINER, CT_NONE }, { "{", 1, CT_NONE, PCF_ONE_LINER, CT_NONE } },
                 "void f(void)   { }\nvoid gg(void)  { }\n" },
      AlignCase{ "on_operator_true", { { "align_var_def_span", "1" }, { "align_mix_var_proto", "true" }, { "align_on_operator", "true" } },
                 "int a;\nbool operator==(int);\n",
                 { { "a", 0, CT_NONE, var_1st(), CT_NONE }, { "==", 0, CT_FUNC_PROTO, NONE, CT_OPERATOR } },
                 "int  a;\nbool operator==(int);\n" },
      AlignCase{ "on_operator_false", { { "align_var_def_span", "1" }, { "align_mix_var_proto", "true" }, { "align_on_operator", "false" } },
                 "int a;\nbool operator==(int);\n",
                 { { "a", 0, CT_NONE, var_1st(), CT_NONE }, { "==", 0, CT_FUNC_PROTO, NONE, CT_OPERATOR } },
                 // in C "operator" is a word, and a word before a function name keeps a blank
                 "int           a;\nbool operator ==(int);\n" },
      AlignCase{ "keep_extra_space_false", { { "align_var_def_span", "1" }, { "align_keep_extra_space", "false" } },
                 "int     a;\nlong bb;\n", { { "a", 0, CT_NONE, var_1st(), CT_NONE }, { "bb", 0, CT_NONE, var_1st(), CT_NONE } },
                 "int  a;\nlong bb;\n" },
      AlignCase{ "keep_extra_space_true", { { "align_var_def_span", "1" }, { "align_keep_extra_space", "true" } },
                 "int     a;\nlong bb;\n", { { "a", 0, CT_NONE, var_1st(), CT_NONE }, { "bb", 0, CT_NONE, var_1st(), CT_NONE } },
                 "int     a;\nlong    bb;\n" }),
   [](const ::testing::TestParamInfo<AlignCase> &info) { return(std::string(info.param.name)); });


// struct and class bodies use their own span, threshold and gap
const std::vector<Mark> struct_marks =
{
   { "{", 0, CT_NONE, NONE, CT_STRUCT }, { "a", 0, CT_NONE, var_1st(), CT_NONE }, { "bb", 0, CT_NONE, var_1st(), CT_NONE },
};
// Differs from struct_marks only in the parent type of the brace, and that parent selects which
// family of options rules the body. Marking happens after the brace pass, so the parent given here
// replaces whatever the pass had set. The thresh rows reuse these marks with a longer type name,
// which works because the entries look for "a" and "bb" and not for the types.
const std::vector<Mark> class_marks =
{
   { "{", 0, CT_NONE, NONE, CT_CLASS }, { "a", 0, CT_NONE, var_1st(), CT_NONE }, { "bb", 0, CT_NONE, var_1st(), CT_NONE },
};
// The star has to be typed as a pointer operator, or the star style would have nothing to act on.
// With style 1 the star is the start of the item: it moves from column 5 to 6, below bb, and the
// name keeps its distance and goes from 9 to 10. With style 0 the name is the item: its blanks are
// packed, which brings it from column 9 to 7, and bb moves out to 7 as well.
const std::vector<Mark> struct_star_marks =
{
   { "{", 0, CT_NONE, NONE, CT_STRUCT }, { "*", 0, CT_PTR_TYPE, NONE, CT_NONE },
   { "a", 0, CT_NONE, var_1st(), CT_NONE }, { "bb", 0, CT_NONE, var_1st(), CT_NONE },
};
// Goes with the input whose second type is the 13 characters of unsigned_long. There bb stands in
// column 15 and a in column 5, ten columns apart. A threshold of 4 therefore leaves both lines
// alone, while a threshold of 20 lets them join and moves a to column 15.
const std::vector<Mark> struct_long_marks =
{
   { "{", 0, CT_NONE, NONE, CT_STRUCT }, { "a", 0, CT_NONE, var_1st(), CT_NONE }, { "bb", 0, CT_NONE, var_1st(), CT_NONE },
};

// The two span_0 rows switch on align_var_def_span instead of leaving all options off: they show
// that a struct or class body does not fall back on the general span when its own is 0. The star
// style, in contrast, has no option of its own here, and the rows for it set
// align_var_def_star_style. In the gap_3 rows the wider type "long" ends in column 4, so the names
// start at 5 + 3 = 8, which leaves four blanks after "int" and three after "long".
INSTANTIATE_TEST_SUITE_P(
   Bodies, AlignAllCases,
   ::testing::Values(
      AlignCase{ "struct_span_1", { { "align_var_struct_span", "1" } },
                 "struct S {\nint a;\nlong bb;\n};\n", struct_marks,
                 "struct S {\nint  a;\nlong bb;\n};\n" },
      AlignCase{ "struct_span_0", { { "align_var_def_span", "1" } },
                 "struct S {\nint a;\nlong bb;\n};\n", struct_marks,
                 "struct S {\nint a;\nlong bb;\n};\n" },
      AlignCase{ "struct_gap_3", { { "align_var_struct_span", "1" }, { "align_var_struct_gap", "3" } },
                 "struct S {\nint a;\nlong bb;\n};\n", struct_marks,
                 "struct S {\nint    a;\nlong   bb;\n};\n" },
      AlignCase{ "struct_thresh_4", { { "align_var_struct_span", "1" }, { "align_var_struct_thresh", "4" } },
                 "struct S {\nint a;\nunsigned_long bb;\n};\n", struct_long_marks,
                 "struct S {\nint a;\nunsigned_long bb;\n};\n" },
      AlignCase{ "struct_thresh_20", { { "align_var_struct_span", "1" }, { "align_var_struct_thresh", "20" } },
                 "struct S {\nint a;\nunsigned_long bb;\n};\n", struct_long_marks,
                 "struct S {\nint           a;\nunsigned_long bb;\n};\n" },
      // in a struct body an included star begins the item: its blanks to the name stay
      AlignCase{ "struct_star_include_keeps_blanks_after_star", { { "align_var_struct_span", "1" }, { "align_var_def_star_style", "1" } },
                 "struct S {\nint *   a;\nlong bb;\n};\n", struct_star_marks,
                 "struct S {\nint  *   a;\nlong bb;\n};\n" },
      AlignCase{ "struct_star_ignore_packs_blanks_after_star", { { "align_var_struct_span", "1" }, { "align_var_def_star_style", "0" } },
                 "struct S {\nint *   a;\nlong bb;\n};\n", struct_star_marks,
                 "struct S {\nint * a;\nlong  bb;\n};\n" },
      AlignCase{ "class_span_1", { { "align_var_class_span", "1" } },
                 "class S {\nint a;\nlong bb;\n};\n", class_marks,
                 "class S {\nint  a;\nlong bb;\n};\n" },
      AlignCase{ "class_span_0", { { "align_var_def_span", "1" } },
                 "class S {\nint a;\nlong bb;\n};\n", class_marks,
                 "class S {\nint a;\nlong bb;\n};\n" },
      AlignCase{ "class_gap_3", { { "align_var_class_span", "1" }, { "align_var_class_gap", "3" } },
                 "class S {\nint a;\nlong bb;\n};\n", class_marks,
                 "class S {\nint    a;\nlong   bb;\n};\n" },
      AlignCase{ "class_thresh_4", { { "align_var_class_span", "1" }, { "align_var_class_thresh", "4" } },
                 "class S {\nint a;\nunsigned_long bb;\n};\n", class_marks,
                 "class S {\nint a;\nunsigned_long bb;\n};\n" },
      AlignCase{ "class_thresh_0", { { "align_var_class_span", "1" }, { "align_var_class_thresh", "0" } },
                 "class S {\nint a;\nunsigned_long bb;\n};\n", class_marks,
                 "class S {\nint           a;\nunsigned_long bb;\n};\n" }),
   [](const ::testing::TestParamInfo<AlignCase> &info) { return(std::string(info.param.name)); });


// ---------------------------------------------------------------------------
// assignments

const std::vector<Mark> fn_defaults =
{
   { "(", 0, CT_FPAREN_OPEN, NONE, CT_NONE }, { ")", 0, CT_FPAREN_CLOSE, NONE, CT_NONE },
   { "(", 1, CT_FPAREN_OPEN, NONE, CT_NONE }, { ")", 1, CT_FPAREN_CLOSE, NONE, CT_NONE },
   { "=", 0, CT_ASSIGN_DEFAULT_ARG, NONE, CT_NONE }, { "=", 1, CT_ASSIGN_DEFAULT_ARG, NONE, CT_NONE },
   { "=", 2, CT_ASSIGN_DEFAULT_ARG, NONE, CT_NONE }, { "=", 3, CT_ASSIGN_DEFAULT_ARG, NONE, CT_NONE },
};
// The first "=" belongs to a default argument, the second follows a prototype, as in "= 0" of a
// pure virtual function. They stand in columns 14 and 17. With align_assign_decl_func at 0 both
// share a group, so the first moves to 17. With 1 they are kept in separate groups of one, and
// neither moves. The parentheses are typed as those of a function; compare the row
// inside_parens_never, where they are left unmarked and the assignment between them is not
// aligned.
const std::vector<Mark> default_then_proto =
{
   { "(", 0, CT_FPAREN_OPEN, NONE, CT_NONE }, { ")", 0, CT_FPAREN_CLOSE, NONE, CT_NONE },
   { "(", 1, CT_FPAREN_OPEN, NONE, CT_NONE }, { ")", 1, CT_FPAREN_CLOSE, NONE, CT_NONE },
   { "=", 0, CT_ASSIGN_DEFAULT_ARG, NONE, CT_NONE }, { "=", 1, CT_ASSIGN_FUNC_PROTO, NONE, CT_NONE },
};
// Only the brace needs a mark: its parent makes the body follow the align_enum_equ options, while
// each "=" keeps the type that parsing gave it. The row enum_equ_span_0 sets align_assign_span to
// 1 as well and still expects no change, so an enum body does not fall back on the span for
// assignments.
const std::vector<Mark> enum_marks = { { "{", 0, CT_NONE, NONE, CT_ENUM } };

// Operators are aligned by their right end: next to "+=" in columns 4 and 5, a lone "=" goes to
// column 5. With align_on_tabstop they are aligned by their start instead, and both begin in
// column 9. The span counts line breaks between two operators, including those inside parentheses:
// "f(x,", "y);" between two assignments makes three, so span 1 splits them and span 3 joins them.
// A threshold of 0 sets no limit: "=" moves from column 3 to 14, which a threshold of 4 prevents.
// Default arguments are grouped by their position in the list.
INSTANTIATE_TEST_SUITE_P(
   Assign, AlignAllCases,
   ::testing::Values(
      AlignCase{ "span_1_right_aligned", { { "align_assign_span", "1" } },
                 "a = 1;\nbb += 2;\n", {},
                 "a   = 1;\nbb += 2;\n" },
      AlignCase{ "span_0", { { "align_assign_span", "0" } },
                 "a = 1;\nbb += 2;\n", {},
                 "a = 1;\nbb += 2;\n" },
      AlignCase{ "span_1_blank_line", { { "align_assign_span", "1" } },
                 "a = 1;\n\nbb += 2;\n", {},
                 "a = 1;\n\nbb += 2;\n" },
      AlignCase{ "on_tabstop", { { "align_assign_span", "1" }, { "align_on_tabstop", "true" } },
                 "a = 1;\nbb += 2;\n", {},
                 "a       = 1;\nbb      += 2;\n" },
      AlignCase{ "thresh_4", { { "align_assign_span", "1" }, { "align_assign_thresh", "4" } },
                 "a = 1;\nbbbbbbbbbbbb = 2;\n", {},
                 "a = 1;\nbbbbbbbbbbbb = 2;\n" },
      AlignCase{ "thresh_0", { { "align_assign_span", "1" }, { "align_assign_thresh", "0" } },
                 "a = 1;\nbbbbbbbbbbbb = 2;\n", {},
                 "a            = 1;\nbbbbbbbbbbbb = 2;\n" },
      AlignCase{ "first_plain_assignment_of_a_line", { { "align_assign_span", "1" } },
                 "a = b = 0;\ncc = 1;\n", {},
                 "a  = b = 0;\ncc = 1;\n" },
      AlignCase{ "one_definition_per_line", { { "align_assign_span", "1" } },
                 "int a = 1, b = 2;\nint cc = 3;\n",
                 { { "a", 0, CT_NONE, PCF_VAR_DEF, CT_NONE }, { "cc", 0, CT_NONE, PCF_VAR_DEF, CT_NONE } },
                 "int a  = 1, b = 2;\nint cc = 3;\n" },
      AlignCase{ "two_definitions_drop_the_group", { { "align_assign_span", "1" } },
                 "int a = 1, b = 2;\nint cc = 3;\n",
                 { { "a", 0, CT_NONE, PCF_VAR_DEF, CT_NONE }, { "b", 0, CT_NONE, PCF_VAR_DEF, CT_NONE }, { "cc", 0, CT_NONE, PCF_VAR_DEF, CT_NONE } },
                 "int a = 1, b = 2;\nint cc = 3;\n" },
      AlignCase{ "inside_parens_never", { { "align_assign_span", "1" } },
                 "f(a = 1);\nbb = 2;\n", {},
                 "f(a = 1);\nbb = 2;\n" },
      AlignCase{ "multi_line_parens_count_their_lines", { { "align_assign_span", "1" } },
                 "a = 1;\nf(x,\ny);\nbb = 2;\n", {},
                 "a = 1;\nf(x,\ny);\nbb = 2;\n" },
      AlignCase{ "multi_line_parens_within_span", { { "align_assign_span", "3" } },
                 "a = 1;\nf(x,\ny);\nbb = 2;\n", {},
                 "a  = 1;\nf(x,\ny);\nbb = 2;\n" },
      AlignCase{ "enum_equ_span_1", { { "align_enum_equ_span", "1" } },
                 "enum E {\nA = 1,\nBBB = 2\n};\n", enum_marks,
                 "enum E {\nA   = 1,\nBBB = 2\n};\n" },
      AlignCase{ "enum_equ_span_0", { { "align_assign_span", "1" }, { "align_enum_equ_span", "0" } },
                 "enum E {\nA = 1,\nBBB = 2\n};\n", enum_marks,
                 "enum E {\nA = 1,\nBBB = 2\n};\n" },
      // with only the enum span set the top level runs with span 0: no group, but packed
      AlignCase{ "enum_span_only_packs_top_level", { { "align_assign_span", "0" }, { "align_enum_equ_span", "1" } },
                 "a    = 1;\nbb = 2;\n", {},
                 "a = 1;\nbb = 2;\n" },
      AlignCase{ "no_span_leaves_top_level", { { "align_assign_span", "0" }, { "align_enum_equ_span", "0" } },
                 "a    = 1;\nbb = 2;\n", {},
                 "a    = 1;\nbb = 2;\n" },
      AlignCase{ "enum_equ_thresh_2", { { "align_enum_equ_span", "1" }, { "align_enum_equ_thresh", "2" } },
                 "enum E {\nA = 1,\nBBBBBB = 2\n};\n", enum_marks,
                 "enum E {\nA = 1,\nBBBBBB = 2\n};\n" },
      AlignCase{ "enum_equ_thresh_0", { { "align_enum_equ_span", "1" }, { "align_enum_equ_thresh", "0" } },
                 "enum E {\nA = 1,\nBBBBBB = 2\n};\n", enum_marks,
                 "enum E {\nA      = 1,\nBBBBBB = 2\n};\n" },
      AlignCase{ "default_args_by_position", { { "align_assign_span", "1" } },
                 "void f(int a = 1, int b = 2);\nvoid gg(int cc = 3, int d = 4);\n", fn_defaults,
                 "void f(int a   = 1, int b = 2);\nvoid gg(int cc = 3, int d = 4);\n" },
      AlignCase{ "decl_func_2_leaves_default_args", { { "align_assign_span", "1" }, { "align_assign_decl_func", "2" } },
                 "void f(int a = 1, int b = 2);\nvoid gg(int cc = 3, int d = 4);\n", fn_defaults,
                 "void f(int a = 1, int b = 2);\nvoid gg(int cc = 3, int d = 4);\n" },
      AlignCase{ "decl_func_0_groups_proto_with_default", { { "align_assign_span", "1" }, { "align_assign_decl_func", "0" } },
                 "void f(int a = 1);\nvoid gggggggg() = 0;\n", default_then_proto,
                 "void f(int a    = 1);\nvoid gggggggg() = 0;\n" },
      AlignCase{ "decl_func_1_keeps_proto_apart", { { "align_assign_span", "1" }, { "align_assign_decl_func", "1" } },
                 "void f(int a = 1);\nvoid gggggggg() = 0;\n", default_then_proto,
                 "void f(int a = 1);\nvoid gggggggg() = 0;\n" },
      AlignCase{ "decl_func_1_plain_joins_definition", { { "align_assign_span", "1" }, { "align_assign_decl_func", "1" } },
                 "int x = 1;\nyy = 2;\n", { { "x", 0, CT_NONE, PCF_VAR_DEF, CT_NONE } },
                 "int x = 1;\nyy    = 2;\n" },
      AlignCase{ "decl_func_0_plain_apart_from_definition", { { "align_assign_span", "1" }, { "align_assign_decl_func", "0" } },
                 "int x = 1;\nyy = 2;\n", { { "x", 0, CT_NONE, PCF_VAR_DEF, CT_NONE } },
                 "int x = 1;\nyy = 2;\n" },
      AlignCase{ "keep_extra_space_false", { { "align_assign_span", "1" }, { "align_keep_extra_space", "false" } },
                 "a    = 1;\nbb = 2;\n", {},
                 "a  = 1;\nbb = 2;\n" },
      AlignCase{ "keep_extra_space_true", { { "align_assign_span", "1" }, { "align_keep_extra_space", "true" } },
                 "a    = 1;\nbb = 2;\n", {},
                 "a    = 1;\nbb   = 2;\n" }),
   [](const ::testing::TestParamInfo<AlignCase> &info) { return(std::string(info.param.name)); });


// Holds the tests that do not fit a table row, because they edit the list between loading and
// aligning, compare columns, or run the whole pipeline. It is separate from AlignAllCases because
// a TEST_F has no parameter, and GetParam() may only be called in a parameterised test.
class AlignAllTest : public align_support::AlignTest
{
};


// Depends on the defaults that SetUp restores: no option is set here, so this test fails as soon
// as a default switches on alignment for definitions or assignments.
TEST_F(AlignAllTest, NoAlignOptionLeavesTheTextAlone)
{
   // Both pairs would move under a span of 1, so an aligner that runs by mistake is noticed: the
   // names stand in columns 5 and 6, the "=" signs in columns 3 and 5.
   load("int a;\nlong bb;\nx = 1;\nyyy = 2;\n");
   // The names are marked as real first definitions. Without these flags the definition aligner
   // would have no items to take, and the unchanged text would say nothing about the options.
   at("a")->flags  |= var_1st();
   at("bb")->flags |= var_1st();
   align_all();
   // The expected text equals the input. Loading gives every chunk its input column, so the
   // rendering can match only if no chunk was moved or repacked.
   EXPECT_EQ("int a;\nlong bb;\nx = 1;\nyyy = 2;\n", render());
}

// A line break that a pass adds inside "[...]" after tokenizing counts
// between the assignments around it, as it does on a second run, where it
// stands in the input.
TEST_F(AlignAllTest, ALineBreakAddedInsideBracketsCountsBetweenAssignments)
{
   // The unbroken round is the control: it shows that the two assignments do align when a single
   // line break separates them, so the result of the broken round can only come from the added
   // break. Each round loads the text again and therefore starts from a list that has not been
   // aligned.
   for (const bool broken : { false, true })
   {
      apply({ { "align_assign_span", "1" } });
      // The "=" signs stand in columns 3 and 4, so alignment has to move the first one, and equal
      // columns cannot come about by chance.
      load("a = x[1, 2];\nbb = 2;\n");

      if (broken)
      {
         // The text "2" occurs twice, and at() returns the first by default, which is the one
         // inside the brackets. The break goes in front of it, so the statement now covers two
         // lines and two line breaks lie between the "=" signs. That is more than the span of 1
         // allows.
         newline_add_before(at("2"));
      }
      align_all();
      // Equal columns are expected in the unbroken round and different ones in the broken round.
      // Comparing only the two "=" signs keeps the test independent of the column in which the
      // rest of the split line ends up.
      EXPECT_EQ(!broken, at("=")->column == at("=", 1)->column) << broken;
   }
}


// The marking of a real struct types its bit colons, so the option acts on
// a whole file and not only on hand-marked lists.
TEST_F(AlignAllTest, BitColonsOfAStructAlignThroughThePipeline)
{
   // The two rows differ in one blank after "a". The names line up in column 10 in both, since the
   // struct span is on each time. With the option on, the first colon also moves below the second,
   // to column 13; with it off, the colon stays one blank behind its name, in column 12.
   const struct
   {
      // Written as in a configuration file, since apply() passes the text to the option's own
      // reader. It also labels the failure message.
      const char *colon;
      const char *expected;
   } cases[] =
   {
      { "true",  "struct s {\n    int  a  : 3;\n    long bb : 4;\n};\n" },
      { "false", "struct s {\n    int  a : 3;\n    long bb : 4;\n};\n" },
   };

   for (const auto &tc : cases)
   {
      // Tabs and indent width are fixed here so that the expected text does not hang on their
      // defaults. Options are not reset between the rounds, but each round writes the same four,
      // so the colon setting of the first round cannot leak into the second. TearDown puts them
      // back afterwards.
      apply({ { "indent_with_tabs", "0" }, { "indent_columns", "4" }, { "align_var_struct_span", "1" }, { "align_var_def_colon", tc.colon } });
      // No chunk is marked by hand here: the raw text goes through the whole pipeline, so the
      // struct brace, the names and the bit colons have to be recognised by the program's own
      // passes. The input has no indentation, and the four leading blanks in the expected text
      // come from the indentation step. If the temporary file cannot be opened, format() records a
      // failure and returns an empty string, and this comparison then fails too.
      EXPECT_EQ(tc.expected, format("struct s {\nint a : 3;\nlong bb : 4;\n};\n")) << tc.colon;
   }
}

} // namespace
