/**
 * @file options.cpp
 * The catalogue of all options with their descriptions, defaults and
 * bounds, and their registration in groups.
 *
 * The order of the entries is the order of registration, and with it the
 * order of the written configuration and of the Universal Indent GUI export.
 */
#include "options.h"


namespace quorvel
{
namespace options
{

// ---- General options ----

Option<line_end_e> newlines(
   "newlines",
   "\n"
   "Line endings of the output text.\n",
   LE_AUTO);

// Tab stops repeat every width columns, so a width of 0 would define none; the lower bound 1 keeps
// that value out of the range. With the default 8 and columns counted from 1, the stops lie at 1,
// 9 and 17, and a tab met at column 3 reaches column 9.
BoundedOption<unsigned, 1, 32> input_tab_size(
   "input_tab_size",
   "\n"
   "Tab width assumed for the input's columns.\n",
   8u);

// Kept apart from input_tab_size so that tabs can be read at one width and written at another.
// With input 4 and output 8, text behind two leading tabs stands at column 9 and needs a single
// tab in the output. The help of pp_indent_if also refers to this width, for its value 0.
BoundedOption<unsigned, 1, 32> output_tab_size(
   "output_tab_size",
   "\n"
   "Tab width of the output.\n",
   8u);

// The character is held as a number, not as a char, so a configuration has to give 94 and not the
// caret itself. The bounds 0 to 255 span the values of one byte.
BoundedOption<unsigned, 0, 255> string_escape_char(
   "string_escape_char",
   "\n"
   "Character code of the string escape character (usually 92, the backslash;\n"
   "Pawn 94, the caret).\n",
   92u);

// Unlike string_escape_char, this one counts only in the position directly before a quote. With
// 34, the code of the double quote, the first of two adjacent quotes would escape the second,
// which is how languages with doubled quotes write a quote inside a string.
BoundedOption<unsigned, 0, 255> string_escape_char2(
   "string_escape_char2",
   "\n"
   "Second escape character, effective only right before the quote.\n",
   0u);

// The backslash in the help text is doubled so that a reader of the help sees the two characters
// \t and not a real tab. Keep the doubling in any description that shows an escape sequence.
Option<bool> string_replace_tab_chars(
   "string_replace_tab_chars",
   "\n"
   "Whether to write tabs inside string literals as the escape '\\t'.\n",
   false);

// Tokenising by the longest match reads '>>=' as one shift-assignment, which would leave both
// template lists of the example in the help open. Splitting it yields '>', '>' and '=': two
// closers and the default argument's assignment.
Option<bool> tok_split_gte(
   "tok_split_gte",
   "\n"
   "Whether to allow '>=' and '>>=' to close template argument lists, as in\n"
   "'f(list<list<B>>=val)'.\n",
   false);

// Other options address the same lines, such as sp_before_nl_cont, which defaults to add, and
// align_nl_cont. They describe changes to continued lines, while this switch asks for those lines
// to be left as they are, so look here first when they seem to have no effect on a macro.
Option<bool> disable_processing_nl_cont(
   "disable_processing_nl_cont",
   "\n"
   "Whether to leave backslash-continued lines (multi-line macros) unformatted.\n",
   false);

// The blank before the first star is part of the default text, so a marker that is meant to equal
// it has to carry the blank too. Change this value together with enable_processing_cmt, because a
// region opened by one marker is closed by the other.
Option<std::string> disable_processing_cmt(
   "disable_processing_cmt",
   "\n"
   "Comment marker that switches formatting off.\n",
   " *INDENT-OFF*");

// Counterpart of disable_processing_cmt, again with a leading blank in the default. Both are read
// either as plain text or as patterns, as processing_cmt_as_regex decides for the two at once;
// there is no way to make only one of them a pattern.
Option<std::string> enable_processing_cmt(
   "enable_processing_cmt",
   "\n"
   "Comment marker that switches formatting back on.\n",
   " *INDENT-ON*");

// Digraphs spell '[' as '<:' and '{' as '<%'. Recognising them changes how ordinary text is split:
// in 'A<::B>' a plain longest match takes '<:' as a bracket, although a template list and a global
// scope are meant. That makes it an opt-in.
Option<bool> enable_digraphs(
   "enable_digraphs",
   "\n"
   "Whether to recognise digraph punctuators.\n",
   false);

// The default markers are literal texts, so set both markers when switching this on. In ECMAScript
// syntax a star repeats the character before it: ' *INDENT-OFF*' reads as any number of blanks,
// then 'INDENT-OF', then any number of 'F'. A star that is meant literally needs a backslash in
// the pattern.
Option<bool> processing_cmt_as_regex(
   "processing_cmt_as_regex",
   "\n"
   "Option to allow both disable_processing_cmt and enable_processing_cmt\n"
   "strings, if specified, to be interpreted as ECMAScript regular expressions.\n"
   "If true, a regex search will be performed within comments according to the\n"
   "specified patterns in order to disable/enable processing.\n",
   false);

// Values of this type are bit sets: add is 1, remove is 2 and force is 3, both bits together. Code
// that tests the remove bit first would therefore take force for a removal; testing the add bit
// first gives force its adding sense. Ignore is 0 and passes neither test.
Option<iarf_e> utf8_bom(
   "utf8_bom",
   "\n"
   "Add or remove UTF-8 byte order mark at the start of the output.\n",
   IARF_IGNORE);

// A byte above 127 takes more than one byte in UTF-8. If the input is Latin-1, for instance, the
// single byte E9 becomes the pair C3 A9. Pure ASCII text is already valid UTF-8 and looks the same
// either way, so the option makes no difference there.
Option<bool> utf8_byte(
   "utf8_byte",
   "\n"
   "Whether to write 8-bit input that is not UTF-8 as UTF-8.\n",
   false);

// Wider than utf8_byte, which speaks only of 8-bit input that fails to be UTF-8. This one names no
// condition on the input, so it also covers a source in another encoding such as UTF-16.
Option<bool> utf8_force(
   "utf8_force",
   "\n"
   "Whether to always write the output as UTF-8.\n",
   false);

// ---- Spacing options ----

Option<iarf_e> sp_arith(
   "sp_arith",
   "\n"
   "Add or remove space around non-assignment symbolic operators ('+', '/', '%',\n"
   "'<<', ...).\n",
   IARF_IGNORE);

// Lets sums and products be spaced differently. With sp_arith at force and this at remove, 'a +
// b*c' turns into 'a+b * c'. Signs are another matter: the unary plus and minus belong to sp_sign.
Option<iarf_e> sp_arith_additive(
   "sp_arith_additive",
   "\n"
   "Add or remove space around '+' and '-'.\n"
   "\n"
   "Overrides sp_arith.\n",
   IARF_IGNORE);

// General setting of a family: sp_before_assign and sp_after_assign refine it by side,
// sp_cpp_lambda_assign by place, and sp_assign_default falls back to it. A change here is
// therefore visible only where none of the narrower options has taken the decision.
Option<iarf_e> sp_assign(
   "sp_assign",
   "\n"
   "Add or remove space around '=', '+=' and the other assignments.\n",
   IARF_IGNORE);

// Concerns init captures such as '[n = 1]'. With sp_assign at force and this at remove, ordinary
// assignments keep their blanks while the capture becomes '[n=1]'.
Option<iarf_e> sp_cpp_lambda_assign(
   "sp_cpp_lambda_assign",
   "\n"
   "Add or remove space around '=' in a lambda capture list.\n"
   "\n"
   "Overrides sp_assign.\n",
   IARF_IGNORE);

// The version limit in the help is inclusive at 0.69.0: a configuration declaring 0.68.2 still has
// its old name read into this option, one declaring 0.69.0 does not. Renaming this entry or moving
// the limit means changing this text and the configuration reader together.
Option<iarf_e> sp_cpp_lambda_square_paren(
   "sp_cpp_lambda_square_paren",
   "\n"
   "Add or remove space after a lambda capture list followed by '('.\n"
   "\n"
   "A configuration line that names the old option sp_cpp_lambda_paren is read\n"
   "into this option, with a deprecation notice, unless a 'using' line declares\n"
   "version 0.69.0 or later.\n",
   IARF_IGNORE);

// Applies to a lambda without a parameter list, '[]{ }', where the capture list touches the body
// directly. Once there is a '(' in between, the same stretch is shared by
// sp_cpp_lambda_square_paren in front of it and sp_cpp_lambda_paren_brace behind its ')'.
Option<iarf_e> sp_cpp_lambda_square_brace(
   "sp_cpp_lambda_square_brace",
   "\n"
   "Add or remove space after a lambda capture list followed directly by '{'.\n",
   IARF_IGNORE);

Option<iarf_e> sp_cpp_lambda_argument_list(
   "sp_cpp_lambda_argument_list",
   "\n"
   "Add or remove space inside the parentheses of a lambda's argument list.\n",
   IARF_IGNORE);

Option<iarf_e> sp_cpp_lambda_paren_brace(
   "sp_cpp_lambda_paren_brace",
   "\n"
   "Add or remove space between a lambda's argument list and its body.\n",
   IARF_IGNORE);

// The call parentheses of '[]{ return 1; }()' follow a closing brace and not a name, so the
// options for a function name followed by '(' do not describe this place.
Option<iarf_e> sp_cpp_lambda_fparen(
   "sp_cpp_lambda_fparen",
   "\n"
   "Add or remove space between a lambda body and the '(' that invokes it.\n",
   IARF_IGNORE);

// Here the dependence runs by fallback: at the default ignore, 'void f(int a = 3);' is spaced by
// sp_assign. Setting remove gives 'int a=3' in prototypes while assignments in statements keep the
// general rule.
Option<iarf_e> sp_assign_default(
   "sp_assign_default",
   "\n"
   "Add or remove space around '=' in a prototype.\n"
   "\n"
   "If ignore, sp_assign decides in its place.\n",
   IARF_IGNORE);

// Together with sp_after_assign this allows an uneven spacing that sp_assign alone cannot express.
// Remove here and add there turn 'a=b' into 'a= b'. Setting only one of the two leaves the other
// side to the general option.
Option<iarf_e> sp_before_assign(
   "sp_before_assign",
   "\n"
   "Add or remove space before assignment operators.\n"
   "\n"
   "Overrides sp_assign.\n",
   IARF_IGNORE);

// Narrower than sp_assign by side, not by place. The enum options repeat the same split with
// sp_enum_before_assign and sp_enum_after_assign, so a change meant for enumerators belongs there.
Option<iarf_e> sp_after_assign(
   "sp_after_assign",
   "\n"
   "Add or remove space after assignment operators.\n"
   "\n"
   "Overrides sp_assign.\n",
   IARF_IGNORE);

Option<iarf_e> sp_enum_paren(
   "sp_enum_paren",
   "\n"
   "Add or remove space between 'NS_ENUM' and '('.\n",
   IARF_IGNORE);

Option<iarf_e> sp_enum_assign(
   "sp_enum_assign",
   "\n"
   "Add or remove space around '=' in an enum.\n",
   IARF_IGNORE);

// Refines sp_enum_assign, not sp_assign, so the two families stay separate. With sp_enum_assign at
// add and this at remove, 'A=1' becomes 'A= 1'.
Option<iarf_e> sp_enum_before_assign(
   "sp_enum_before_assign",
   "\n"
   "Add or remove space before '=' in an enum.\n"
   "\n"
   "Overrides sp_enum_assign.\n",
   IARF_IGNORE);

Option<iarf_e> sp_enum_after_assign(
   "sp_enum_after_assign",
   "\n"
   "Add or remove space after '=' in an enum.\n"
   "\n"
   "Overrides sp_enum_assign.\n",
   IARF_IGNORE);

Option<iarf_e> sp_enum_colon(
   "sp_enum_colon",
   "\n"
   "Add or remove space around ':' in an enum.\n",
   IARF_IGNORE);

// Starts at add rather than ignore, so untouched configurations already turn 'a##b' into 'a ## b'.
// Only bit 1 is set; the remove bit, which force would bring as well, stays clear. Whoever wants
// the source left alone has to write ignore.
Option<iarf_e> sp_pp_concat(
   "sp_pp_concat",
   "\n"
   "Add or remove space around the preprocessor '##' operator.\n",
   IARF_ADD);

// Covers the gap behind the operator, as in '# x' in a macro body; the gap in front of it is
// sp_before_pp_stringify. Only this one's help also names '#@', the charizing operator of
// Microsoft compilers.
Option<iarf_e> sp_pp_stringify(
   "sp_pp_stringify",
   "\n"
   "Add or remove space after the preprocessor '#' (and '#@') operator.\n",
   IARF_IGNORE);

Option<iarf_e> sp_before_pp_stringify(
   "sp_before_pp_stringify",
   "\n"
   "Add or remove space before the preprocessor '#' stringify operator.\n",
   IARF_IGNORE);

Option<iarf_e> sp_bool(
   "sp_bool",
   "\n"
   "Add or remove space around '&&' and '||'.\n",
   IARF_IGNORE);

Option<iarf_e> sp_compare(
   "sp_compare",
   "\n"
   "Add or remove space around comparison operators.\n",
   IARF_IGNORE);

// Adjacent parentheses have options of their own: sp_paren_paren for '((' and '))',
// sp_cparen_oparen for ')('. In 'f((a))' only the gaps next to 'a' are therefore a plain case of
// this one.
Option<iarf_e> sp_inside_paren(
   "sp_inside_paren",
   "\n"
   "Add or remove space inside '(' and ')'.\n",
   IARF_IGNORE);

Option<iarf_e> sp_paren_paren(
   "sp_paren_paren",
   "\n"
   "Add or remove space between nested parentheses.\n",
   IARF_IGNORE);

Option<iarf_e> sp_cparen_oparen(
   "sp_cparen_oparen",
   "\n"
   "Add or remove space between back-to-back parentheses ')('.\n",
   IARF_IGNORE);

// A plain switch and not an add or remove value, since there is nothing to remove here: the wish
// is that the two sides match. Its partner for a fixed choice is sp_paren_paren.
Option<bool> sp_balance_nested_parens(
   "sp_balance_nested_parens",
   "\n"
   "Whether to balance the spaces inside nested parentheses.\n",
   false);

Option<iarf_e> sp_paren_brace(
   "sp_paren_brace",
   "\n"
   "Add or remove space between ')' and '{'.\n",
   IARF_IGNORE);

Option<iarf_e> sp_brace_brace(
   "sp_brace_brace",
   "\n"
   "Add or remove space between nested braces.\n",
   IARF_IGNORE);

// First of a set that divides the gaps around a star. In 'char * * p' the gap after 'char' is this
// one, the gap between the stars is sp_between_ptr_star and the gap before 'p' is
// sp_after_ptr_star. Setting one leaves the others as they are.
Option<iarf_e> sp_before_ptr_star(
   "sp_before_ptr_star",
   "\n"
   "Add or remove space before a pointer '*'.\n",
   IARF_IGNORE);

// Matters for a type without a name, as in 'void f(char *);'. At ignore the general star option
// decides, so unnamed and named parameters look alike until this is set.
Option<iarf_e> sp_before_unnamed_ptr_star(
   "sp_before_unnamed_ptr_star",
   "\n"
   "Add or remove space before a pointer '*' not followed by a name.\n"
   "\n"
   "If ignore, sp_before_ptr_star decides in its place.\n",
   IARF_IGNORE);

Option<iarf_e> sp_between_ptr_star(
   "sp_between_ptr_star",
   "\n"
   "Add or remove space between consecutive pointer stars.\n",
   IARF_IGNORE);

// Competes with sp_type_func for a function that returns a pointer: in 'int * f()' the gap before
// 'f' is both after a star and between type and name. The help gives this option the precedence,
// and sp_after_ptr_star_func precedence over both.
Option<iarf_e> sp_after_ptr_star(
   "sp_after_ptr_star",
   "\n"
   "Add or remove space after a pointer '*' followed by a word.\n"
   "\n"
   "Overrides sp_type_func.\n",
   IARF_IGNORE);

Option<iarf_e> sp_after_ptr_block_caret(
   "sp_after_ptr_block_caret",
   "\n"
   "Add or remove space after a block pointer '^' followed by a word.\n",
   IARF_IGNORE);

// Splits off the case where a keyword such as 'const' follows the star, as in 'char * const p'.
// Removing the blank gives 'char *const p', which is still the same declaration, because the star
// is a token of its own.
Option<iarf_e> sp_after_ptr_star_qualifier(
   "sp_after_ptr_star_qualifier",
   "\n"
   "Add or remove space after a pointer '*' followed by a qualifier.\n",
   IARF_IGNORE);

// Top of a three-step order for the gap before a function name: this one, then sp_after_ptr_star,
// then sp_type_func. With this at remove and sp_after_ptr_star at add, 'int * f()' ends in '*f()'
// while a variable is written '* p'.
Option<iarf_e> sp_after_ptr_star_func(
   "sp_after_ptr_star_func",
   "\n"
   "Add or remove space after a pointer '*' before a function name.\n"
   "\n"
   "Overrides sp_after_ptr_star, sp_type_func.\n",
   IARF_IGNORE);

Option<iarf_e> sp_ptr_star_paren(
   "sp_ptr_star_paren",
   "\n"
   "Add or remove space after a pointer '*' followed by '('.\n",
   IARF_IGNORE);

Option<iarf_e> sp_before_ptr_star_func(
   "sp_before_ptr_star_func",
   "\n"
   "Add or remove space before a pointer '*' that precedes a function name.\n",
   IARF_IGNORE);

// The reference options mirror the pointer options one by one: before, before without a name,
// after, after before a function name, and before when a function name follows. There is no
// counterpart to sp_between_ptr_star, since C++ has no reference to a reference.
Option<iarf_e> sp_before_byref(
   "sp_before_byref",
   "\n"
   "Add or remove space before a reference '&'.\n",
   IARF_IGNORE);

// For 'void f(const T &);', where nothing follows the ampersand but the closing parenthesis. Falls
// back to sp_before_byref at ignore, just as sp_before_unnamed_ptr_star falls back to
// sp_before_ptr_star.
Option<iarf_e> sp_before_unnamed_byref(
   "sp_before_unnamed_byref",
   "\n"
   "Add or remove space before a reference '&' not followed by a name.\n"
   "\n"
   "If ignore, sp_before_byref decides in its place.\n",
   IARF_IGNORE);

Option<iarf_e> sp_after_byref(
   "sp_after_byref",
   "\n"
   "Add or remove space after a reference '&' followed by a word.\n"
   "\n"
   "Overrides sp_type_func.\n",
   IARF_IGNORE);

// Takes precedence over both sp_after_byref and sp_type_func, so it is the first to look at for a
// definition such as 'T & f()'. The gap on the other side of the same ampersand is
// sp_before_byref_func.
Option<iarf_e> sp_after_byref_func(
   "sp_after_byref_func",
   "\n"
   "Add or remove space after a reference '&' before a function name.\n"
   "\n"
   "Overrides sp_after_byref, sp_type_func.\n",
   IARF_IGNORE);

Option<iarf_e> sp_before_byref_func(
   "sp_before_byref_func",
   "\n"
   "Add or remove space before a reference '&' that precedes a function name.\n",
   IARF_IGNORE);

// One of the few entries that start at force, value 3, which sets the add and the remove bit
// together. Removal cannot be taken literally here: 'int x' without its blank would read as the
// single name 'intx', hence the rule in the help that remove then acts as force.
Option<iarf_e> sp_after_type(
   "sp_after_type",
   "\n"
   "Add or remove space between type and word. In cases where total removal of\n"
   "whitespace would be a syntax error, a value of 'remove' is treated the same\n"
   "as 'force'.\n"
   "\n"
   "This also affects some other instances of space following a type that are\n"
   "not covered by other options; for example, between the return type and\n"
   "parenthesis of a function type template argument, between the type and\n"
   "parenthesis of an array parameter, or between 'decltype(...)' and the\n"
   "following word.\n",
   IARF_FORCE);

Option<iarf_e> sp_after_decltype(
   "sp_after_decltype",
   "\n"
   "Add or remove space between 'decltype(...)' and a word, brace or call.\n",
   IARF_IGNORE);

Option<iarf_e> sp_before_template_paren(
   "sp_before_template_paren",
   "\n"
   "(D) Add or remove space before '(' in 'template Foo(' and 'class Foo('.\n",
   IARF_IGNORE);

// Only the '<' behind the keyword 'template' is meant. For 'template<class T> struct A<T *>' the
// first '<' belongs here and the second to sp_before_angle, which also decides the first one while
// this stays at ignore.
Option<iarf_e> sp_template_angle(
   "sp_template_angle",
   "\n"
   "Add or remove space between 'template' and '<'.\n"
   "\n"
   "If ignore, sp_before_angle decides in its place.\n",
   IARF_IGNORE);

Option<iarf_e> sp_before_angle(
   "sp_before_angle",
   "\n"
   "Add or remove space before '<'.\n",
   IARF_IGNORE);

Option<iarf_e> sp_inside_angle(
   "sp_inside_angle",
   "\n"
   "Add or remove space inside '<' and '>'.\n",
   IARF_IGNORE);

// A pair with nothing inside is split from sp_inside_angle because adding there would open the
// empty list: 'template<>' would become 'template< >'.
Option<iarf_e> sp_inside_angle_empty(
   "sp_inside_angle_empty",
   "\n"
   "Add or remove space inside '<>'.\n",
   IARF_IGNORE);

Option<iarf_e> sp_angle_colon(
   "sp_angle_colon",
   "\n"
   "Add or remove space between '>' and ':'.\n",
   IARF_IGNORE);

// General option for what stands behind a closing '>'; the more exact cases are sp_angle_paren,
// sp_angle_paren_empty, sp_angle_word and sp_angle_colon. Its rank against sp_inside_fparen is set
// elsewhere in the catalogue, by use_sp_after_angle_always.
Option<iarf_e> sp_after_angle(
   "sp_after_angle",
   "\n"
   "Add or remove space after '>'.\n",
   IARF_IGNORE);

Option<iarf_e> sp_angle_paren(
   "sp_angle_paren",
   "\n"
   "Add or remove space between '>' and '('.\n",
   IARF_IGNORE);

Option<iarf_e> sp_angle_paren_empty(
   "sp_angle_paren_empty",
   "\n"
   "Add or remove space between '>' and '()'.\n",
   IARF_IGNORE);

Option<iarf_e> sp_angle_word(
   "sp_angle_word",
   "\n"
   "Add or remove space between '>' and a word.\n",
   IARF_IGNORE);

// Before C++11 '>>' was always read as a shift, so 'A<B<int>>' needed the blank that the default
// add provides. Removing it takes two settings: this at remove and sp_permit_cpp11_shift at true.
Option<iarf_e> sp_angle_shift(
   "sp_angle_shift",
   "\n"
   "Add or remove space between the two '>' of '> >'.\n",
   IARF_ADD);

// A gate for sp_angle_shift, without an effect of its own. With sp_angle_shift at remove and this
// at false the two '>' stay apart; with both set they join, which only a C++11 or later parser
// reads as two closers.
Option<bool> sp_permit_cpp11_shift(
   "sp_permit_cpp11_shift",
   "\n"
   "Whether to allow sp_angle_shift to join '> >' into '>>'.\n",
   false);

Option<iarf_e> sp_before_sparen(
   "sp_before_sparen",
   "\n"
   "Add or remove space before '(' of control statements.\n",
   IARF_IGNORE);

// General option for both inner sides of a control statement's parentheses; sp_inside_sparen_open
// and sp_inside_sparen_close each override one side. With this at add and the closing one at
// remove, 'if (a)' becomes 'if ( a)'.
Option<iarf_e> sp_inside_sparen(
   "sp_inside_sparen",
   "\n"
   "Add or remove space inside the parentheses of control statements.\n",
   IARF_IGNORE);

Option<iarf_e> sp_inside_sparen_open(
   "sp_inside_sparen_open",
   "\n"
   "Add or remove space after '(' of control statements.\n"
   "\n"
   "Overrides sp_inside_sparen.\n",
   IARF_IGNORE);

Option<iarf_e> sp_inside_sparen_close(
   "sp_inside_sparen_close",
   "\n"
   "Add or remove space before ')' of control statements.\n"
   "\n"
   "Overrides sp_inside_sparen.\n",
   IARF_IGNORE);

// Speaks of whatever follows the ')', while sp_sparen_brace is limited to a '{'. For 'if (a) {'
// both descriptions fit; for 'if (a) b();' only this one does.
Option<iarf_e> sp_after_sparen(
   "sp_after_sparen",
   "\n"
   "Add or remove space after ')' of control statements.\n",
   IARF_IGNORE);

Option<iarf_e> sp_sparen_brace(
   "sp_sparen_brace",
   "\n"
   "Add or remove space between ')' and '{' of control statements.\n",
   IARF_IGNORE);

Option<iarf_e> sp_do_brace_open(
   "sp_do_brace_open",
   "\n"
   "Add or remove space between 'do' and '{'.\n",
   IARF_IGNORE);

Option<iarf_e> sp_brace_close_while(
   "sp_brace_close_while",
   "\n"
   "Add or remove space between '}' and 'while'.\n",
   IARF_IGNORE);

// Lets 'while(' differ from 'if (' and 'for ('. With sp_before_sparen at force and this at remove,
// the output mixes 'if (a)' with 'while(a)'.
Option<iarf_e> sp_while_paren_open(
   "sp_while_paren_open",
   "\n"
   "Add or remove space between 'while' and '('.\n"
   "\n"
   "Overrides sp_before_sparen.\n",
   IARF_IGNORE);

Option<iarf_e> sp_invariant_paren(
   "sp_invariant_paren",
   "\n"
   "(D) Add or remove space between 'invariant' and '('.\n",
   IARF_IGNORE);

Option<iarf_e> sp_after_invariant_paren(
   "sp_after_invariant_paren",
   "\n"
   "(D) Add or remove space after ')' of 'invariant (C)'.\n",
   IARF_IGNORE);

// Concerns a loop or condition whose whole body is the semicolon, as in 'while (*p++) ;'. The
// blank makes the empty body visible there, whereas sp_before_semi, which defaults to remove,
// serves ordinary statement ends.
Option<iarf_e> sp_special_semi(
   "sp_special_semi",
   "\n"
   "Add or remove space before an empty-statement ';' of 'if', 'for', 'while'.\n",
   IARF_IGNORE);

// Starts at remove, so 'a = b ;' loses its blank without any configuration. The semicolons of a
// 'for' header are split off into sp_before_semi_for and sp_before_semi_for_empty, and an empty
// statement into sp_special_semi.
Option<iarf_e> sp_before_semi(
   "sp_before_semi",
   "\n"
   "Add or remove space before ';'.\n",
   IARF_REMOVE);

Option<iarf_e> sp_before_semi_for(
   "sp_before_semi_for",
   "\n"
   "Add or remove space before ';' in a non-empty 'for' header.\n",
   IARF_IGNORE);

// An empty part is one with nothing in front of the semicolon, as both parts of 'for (;;)'. Adding
// here opens that header, while 'for (i = 0; ...)' follows sp_before_semi_for.
Option<iarf_e> sp_before_semi_for_empty(
   "sp_before_semi_for_empty",
   "\n"
   "Add or remove space before ';' of an empty part of a 'for' header.\n",
   IARF_IGNORE);

// Add sets only bit 1, in contrast to the force of sp_after_semi_for. A missing blank is asked for
// in both, but only force also carries the remove bit that takes surplus blanks away.
Option<iarf_e> sp_after_semi(
   "sp_after_semi",
   "\n"
   "Add or remove space after ';' unless a comment follows.\n",
   IARF_ADD);

// Force means exactly one blank is wanted: 'for (i = 0;i < n;  i++)' is to become 'for (i = 0; i <
// n; i++)'. The missing blank answers the add bit and the surplus one the remove bit.
Option<iarf_e> sp_after_semi_for(
   "sp_after_semi_for",
   "\n"
   "Add or remove space after ';' in a non-empty 'for' header.\n",
   IARF_FORCE);

Option<iarf_e> sp_after_semi_for_empty(
   "sp_after_semi_for_empty",
   "\n"
   "Add or remove space after the last ';' of an empty 'for' part.\n",
   IARF_IGNORE);

Option<iarf_e> sp_before_square(
   "sp_before_square",
   "\n"
   "Add or remove space before '[' (not '[]').\n",
   IARF_IGNORE);

// Definitions and uses are treated apart by default: this starts at remove and sp_before_square at
// ignore. So 'int a [3];' is closed up to 'int a[3];', while 'b = a [1];' is left as written until
// sp_before_square is set.
Option<iarf_e> sp_before_vardef_square(
   "sp_before_vardef_square",
   "\n"
   "Add or remove space before '[' in a variable definition.\n",
   IARF_REMOVE);

Option<iarf_e> sp_before_square_asm_block(
   "sp_before_square_asm_block",
   "\n"
   "Add or remove space before '[' of an asm block.\n",
   IARF_IGNORE);

// The name differs from sp_before_square only by its last letter, yet it covers the empty pair, as
// in 'new int []'. The description of sp_before_square excludes that pair, so setting one has no
// bearing on the other.
Option<iarf_e> sp_before_squares(
   "sp_before_squares",
   "\n"
   "Add or remove space before '[]'.\n",
   IARF_IGNORE);

Option<iarf_e> sp_cpp_before_struct_binding(
   "sp_cpp_before_struct_binding",
   "\n"
   "Add or remove space before a structured binding.\n",
   IARF_IGNORE);

Option<iarf_e> sp_inside_square(
   "sp_inside_square",
   "\n"
   "Add or remove space inside a non-empty '[' ']'.\n",
   IARF_IGNORE);

Option<iarf_e> sp_inside_square_empty(
   "sp_inside_square_empty",
   "\n"
   "Add or remove space inside '[]'.\n",
   IARF_IGNORE);

// Boxed arrays '@[a, b]' follow sp_inside_square while this is ignore. Setting it separates these
// literals from plain subscripts such as 'x[1]'.
Option<iarf_e> sp_inside_square_oc_array(
   "sp_inside_square_oc_array",
   "\n"
   "(OC) Add or remove space inside a boxed array '@[' ']'.\n"
   "\n"
   "If ignore, sp_inside_square decides in its place.\n",
   IARF_IGNORE);

Option<iarf_e> sp_after_comma(
   "sp_after_comma",
   "\n"
   "Add or remove space after ','.\n",
   IARF_IGNORE);

// Defaults to remove while sp_after_comma defaults to ignore. 'f(a ,b)' therefore becomes 'f(a,b)'
// and not 'f(a, b)'; the blank behind the comma has to be asked for.
Option<iarf_e> sp_before_comma(
   "sp_before_comma",
   "\n"
   "Add or remove space before ','.\n",
   IARF_REMOVE);

// Three options share the inside of a C# type such as 'int[,,]': the gap after '[' is
// sp_before_mdatype_commas, the gaps between commas are sp_between_mdatype_commas, and the gap
// before ']' is this one. Opening the brackets on one side only is thus possible.
Option<iarf_e> sp_after_mdatype_commas(
   "sp_after_mdatype_commas",
   "\n"
   "(C#) Add or remove space between ',' and ']' of a multidimensional array\n"
   "type.\n",
   IARF_IGNORE);

Option<iarf_e> sp_before_mdatype_commas(
   "sp_before_mdatype_commas",
   "\n"
   "(C#) Add or remove space between '[' and ',' of a multidimensional array\n"
   "type.\n",
   IARF_IGNORE);

Option<iarf_e> sp_between_mdatype_commas(
   "sp_between_mdatype_commas",
   "\n"
   "(C#) Add or remove space between the commas of a multidimensional array\n"
   "type.\n",
   IARF_IGNORE);

// A comma straight after '(' stands for an omitted first argument, as in the macro call 'M( , x)'.
// The default force keeps one blank there even though sp_before_comma, at remove, describes the
// same gap.
Option<iarf_e> sp_paren_comma(
   "sp_paren_comma",
   "\n"
   "Add or remove space between '(' and ','.\n",
   IARF_FORCE);

// Limited to dots behind something that is not a punctuator. Behind a ')' sp_paren_ellipsis
// applies, and behind a type sp_type_ellipsis.
Option<iarf_e> sp_before_ellipsis(
   "sp_before_ellipsis",
   "\n"
   "Add or remove space before '...' that follows a non-punctuator.\n",
   IARF_IGNORE);

Option<iarf_e> sp_type_ellipsis(
   "sp_type_ellipsis",
   "\n"
   "Add or remove space between a type and '...'.\n",
   IARF_IGNORE);

Option<iarf_e> sp_type_question(
   "sp_type_question",
   "\n"
   "(D) Add or remove space between a type and '?'.\n",
   IARF_IGNORE);

Option<iarf_e> sp_paren_ellipsis(
   "sp_paren_ellipsis",
   "\n"
   "Add or remove space between ')' and '...'.\n",
   IARF_IGNORE);

Option<iarf_e> sp_paren_qualifier(
   "sp_paren_qualifier",
   "\n"
   "Add or remove space between ')' and a qualifier such as 'const'.\n",
   IARF_IGNORE);

Option<iarf_e> sp_paren_noexcept(
   "sp_paren_noexcept",
   "\n"
   "Add or remove space between ')' and 'noexcept'.\n",
   IARF_IGNORE);

Option<iarf_e> sp_after_class_colon(
   "sp_after_class_colon",
   "\n"
   "Add or remove space after a class inheritance ':'.\n",
   IARF_IGNORE);

Option<iarf_e> sp_before_class_colon(
   "sp_before_class_colon",
   "\n"
   "Add or remove space before a class inheritance ':'.\n",
   IARF_IGNORE);

Option<iarf_e> sp_after_constr_colon(
   "sp_after_constr_colon",
   "\n"
   "Add or remove space after a constructor initialiser ':'.\n",
   IARF_IGNORE);

Option<iarf_e> sp_before_constr_colon(
   "sp_before_constr_colon",
   "\n"
   "Add or remove space before a constructor initialiser ':'.\n",
   IARF_IGNORE);

// Starts at remove, so 'case 1 :' becomes 'case 1:' by default. The other colon options of this
// group keep ignore as their default, including those for classes, constructors and conditionals.
Option<iarf_e> sp_before_case_colon(
   "sp_before_case_colon",
   "\n"
   "Add or remove space before the ':' of 'case'.\n",
   IARF_REMOVE);

Option<iarf_e> sp_after_operator(
   "sp_after_operator",
   "\n"
   "Add or remove space between 'operator' and its symbol.\n",
   IARF_IGNORE);

// In 'operator ++ (int)' the gap before the symbol is sp_after_operator and the gap behind it is
// this one. A version without arguments, 'operator ++ ()', has its own option in
// sp_after_operator_sym_empty.
Option<iarf_e> sp_after_operator_sym(
   "sp_after_operator_sym",
   "\n"
   "Add or remove space between an operator symbol and '('.\n",
   IARF_IGNORE);

Option<iarf_e> sp_after_operator_sym_empty(
   "sp_after_operator_sym_empty",
   "\n"
   "Add or remove space like sp_after_operator_sym when the operator has no\n"
   "arguments.\n",
   IARF_IGNORE);

Option<iarf_e> sp_after_cast(
   "sp_after_cast",
   "\n"
   "Add or remove space after a C or D cast.\n",
   IARF_IGNORE);

Option<iarf_e> sp_inside_paren_cast(
   "sp_inside_paren_cast",
   "\n"
   "Add or remove space inside cast parentheses.\n",
   IARF_IGNORE);

Option<iarf_e> sp_cpp_cast_paren(
   "sp_cpp_cast_paren",
   "\n"
   "Add or remove space between the type and '(' of a functional cast.\n",
   IARF_IGNORE);

Option<iarf_e> sp_sizeof_paren(
   "sp_sizeof_paren",
   "\n"
   "Add or remove space between 'sizeof' and '('.\n",
   IARF_IGNORE);

// 'sizeof ... (Args)' holds two gaps: this one before the dots and sp_sizeof_ellipsis_paren behind
// them. Plain 'sizeof (x)' has no dots and belongs to sp_sizeof_paren.
Option<iarf_e> sp_sizeof_ellipsis(
   "sp_sizeof_ellipsis",
   "\n"
   "Add or remove space between 'sizeof' and '...'.\n",
   IARF_IGNORE);

Option<iarf_e> sp_sizeof_ellipsis_paren(
   "sp_sizeof_ellipsis_paren",
   "\n"
   "Add or remove space between 'sizeof...' and '('.\n",
   IARF_IGNORE);

Option<iarf_e> sp_decltype_paren(
   "sp_decltype_paren",
   "\n"
   "Add or remove space between 'decltype' and '('.\n",
   IARF_IGNORE);

Option<iarf_e> sp_after_tag(
   "sp_after_tag",
   "\n"
   "(Pawn) Add or remove space after a tag.\n",
   IARF_IGNORE);

Option<iarf_e> sp_inside_braces_enum(
   "sp_inside_braces_enum",
   "\n"
   "Add or remove space inside the braces of an enum.\n",
   IARF_IGNORE);

Option<iarf_e> sp_inside_braces_struct(
   "sp_inside_braces_struct",
   "\n"
   "Add or remove space inside the braces of a struct or union.\n",
   IARF_IGNORE);

Option<iarf_e> sp_inside_braces_oc_dict(
   "sp_inside_braces_oc_dict",
   "\n"
   "(OC) Add or remove space inside a boxed dictionary '@{' '}'.\n",
   IARF_IGNORE);

Option<iarf_e> sp_after_type_brace_init_lst_open(
   "sp_after_type_brace_init_lst_open",
   "\n"
   "Add or remove space after '{' of a temporary's braced initialiser.\n",
   IARF_IGNORE);

Option<iarf_e> sp_before_type_brace_init_lst_close(
   "sp_before_type_brace_init_lst_close",
   "\n"
   "Add or remove space before '}' of a temporary's braced initialiser.\n",
   IARF_IGNORE);

// General option for both inner sides of 'T{ a }'; the entries for the open and the close brace
// name one side each. The word 'type' in the name marks a temporary, whereas braces behind a
// variable name are 'word' braces.
Option<iarf_e> sp_inside_type_brace_init_lst(
   "sp_inside_type_brace_init_lst",
   "\n"
   "Add or remove space inside a temporary's braced initialiser.\n",
   IARF_IGNORE);

Option<iarf_e> sp_inside_braces(
   "sp_inside_braces",
   "\n"
   "Add or remove space inside '{' and '}'.\n",
   IARF_IGNORE);

// Kept apart so that 'a = { 1 }' can be opened while 'a = {}' stays closed. Adding here is what
// gives '{ }'.
Option<iarf_e> sp_inside_braces_empty(
   "sp_inside_braces_empty",
   "\n"
   "Add or remove space inside '{}'.\n",
   IARF_IGNORE);

Option<iarf_e> sp_trailing_return(
   "sp_trailing_return",
   "\n"
   "Add or remove space around a trailing return '->'.\n",
   IARF_IGNORE);

// 'int f()' cannot lose its blank without becoming the one name 'intf', hence the minimum in the
// help. Behind a star, as in 'int *f()', no blank is needed to separate the tokens, and there
// sp_after_ptr_star takes precedence.
Option<iarf_e> sp_type_func(
   "sp_type_func",
   "\n"
   "Add or remove space between return type and function name (at least one, but\n"
   "for pointer types).\n",
   IARF_IGNORE);

// Compare with sp_cpp_lambda_square_paren: there an old name is still read into the new option,
// here the old line is skipped and only a notice points to this entry. The limit is inclusive
// again, so 0.70.1 still gets the notice and 0.71.0 does not.
Option<iarf_e> sp_type_brace_init_lst(
   "sp_type_brace_init_lst",
   "\n"
   "Add or remove space between a type and '{' of a temporary's braced\n"
   "initialiser.\n"
   "\n"
   "A configuration line that names the dropped option sp_word_brace is skipped\n"
   "with a notice that suggests this option, unless a 'using' line declares\n"
   "version 0.71.0 or later.\n",
   IARF_IGNORE);

// Declarations, definitions and calls are separate throughout: 'void f (int);' is this option,
// 'void f (int) { }' is sp_func_def_paren and 'f (1);' is sp_func_call_paren. Setting one style
// for all three takes three settings, plus the variants for empty parentheses.
Option<iarf_e> sp_func_proto_paren(
   "sp_func_proto_paren",
   "\n"
   "Add or remove space between name and '(' of a function declaration.\n",
   IARF_IGNORE);

Option<iarf_e> sp_func_proto_paren_empty(
   "sp_func_proto_paren_empty",
   "\n"
   "Add or remove space between name and '()' of a declaration without\n"
   "parameters.\n",
   IARF_IGNORE);

Option<iarf_e> sp_func_type_paren(
   "sp_func_type_paren",
   "\n"
   "Add or remove space between name and '(' with a typedef specifier.\n",
   IARF_IGNORE);

Option<iarf_e> sp_func_def_paren(
   "sp_func_def_paren",
   "\n"
   "Add or remove space between name and '(' of a function definition.\n",
   IARF_IGNORE);

Option<iarf_e> sp_func_def_paren_empty(
   "sp_func_def_paren_empty",
   "\n"
   "Add or remove space between name and '()' of a definition without\n"
   "parameters.\n",
   IARF_IGNORE);

// Plural name, empty list: this is the '()' without contents, while the singular sp_inside_fparen
// just below is the list with parameters. The two are easily confused, as only the final letter
// differs.
Option<iarf_e> sp_inside_fparens(
   "sp_inside_fparens",
   "\n"
   "Add or remove space inside an empty function '()'.\n",
   IARF_IGNORE);

Option<iarf_e> sp_inside_fparen(
   "sp_inside_fparen",
   "\n"
   "Add or remove space inside function '(' and ')'.\n",
   IARF_IGNORE);

// The first parentheses of 'void (*cb)(int)' are those around '*cb'. The gap between them and the
// parameter list is sp_after_tparen_close.
Option<iarf_e> sp_inside_tparen(
   "sp_inside_tparen",
   "\n"
   "Add or remove space inside the first parentheses of a function type.\n",
   IARF_IGNORE);

Option<iarf_e> sp_after_tparen_close(
   "sp_after_tparen_close",
   "\n"
   "Add or remove space between ')' and '(' of a function type.\n",
   IARF_IGNORE);

Option<iarf_e> sp_square_fparen(
   "sp_square_fparen",
   "\n"
   "Add or remove space between ']' and '(' of a call.\n",
   IARF_IGNORE);

Option<iarf_e> sp_fparen_brace(
   "sp_fparen_brace",
   "\n"
   "Add or remove space between ')' and '{' of a function.\n",
   IARF_IGNORE);

// Tells a call used as an initialiser from a function header. Both put '{' behind ')', but only
// the second opens a body, and so sp_fparen_brace can be set for bodies without touching
// initialisers.
Option<iarf_e> sp_fparen_brace_initializer(
   "sp_fparen_brace_initializer",
   "\n"
   "Add or remove space between ')' and '{' of a call in an initialisation.\n"
   "\n"
   "Overrides sp_fparen_brace.\n",
   IARF_IGNORE);

Option<iarf_e> sp_fparen_dbrace(
   "sp_fparen_dbrace",
   "\n"
   "(Java) Add or remove space between ')' and '{{' of a double-brace\n"
   "initialiser.\n",
   IARF_IGNORE);

Option<iarf_e> sp_func_call_paren(
   "sp_func_call_paren",
   "\n"
   "Add or remove space between function name and '(' of a call.\n",
   IARF_IGNORE);

// Falls back to sp_func_call_paren at ignore, so one setting there serves 'f(1)' and 'f()' alike.
// With force there and remove here the result is 'f (1)' beside 'f()'.
Option<iarf_e> sp_func_call_paren_empty(
   "sp_func_call_paren_empty",
   "\n"
   "Add or remove space between function name and '()' of a call.\n"
   "\n"
   "If ignore, sp_func_call_paren decides in its place.\n",
   IARF_IGNORE);

// Serves names the user has marked as functions in the configuration, typically translation macros
// such as '_'. Besides this gap, two further options cover the inside of such a call and its
// nested parentheses, so its style is independent of other calls.
Option<iarf_e> sp_func_call_user_paren(
   "sp_func_call_user_paren",
   "\n"
   "Add or remove space between a user function's name and '(' (user functions\n"
   "are named by a set line).\n",
   IARF_IGNORE);

Option<iarf_e> sp_func_call_user_inside_fparen(
   "sp_func_call_user_inside_fparen",
   "\n"
   "Add or remove space inside the parentheses of a user function call.\n",
   IARF_IGNORE);

Option<iarf_e> sp_func_call_user_paren_paren(
   "sp_func_call_user_paren_paren",
   "\n"
   "Add or remove space between nested parentheses of user function calls.\n",
   IARF_IGNORE);

Option<iarf_e> sp_func_class_paren(
   "sp_func_class_paren",
   "\n"
   "Add or remove space between a constructor or destructor name and '('.\n",
   IARF_IGNORE);

Option<iarf_e> sp_func_class_paren_empty(
   "sp_func_class_paren_empty",
   "\n"
   "Add or remove space between a parameterless constructor or destructor and\n"
   "'()'.\n",
   IARF_IGNORE);

Option<iarf_e> sp_return_paren(
   "sp_return_paren",
   "\n"
   "Add or remove space between 'return' and '('.\n",
   IARF_IGNORE);

Option<iarf_e> sp_return_brace(
   "sp_return_brace",
   "\n"
   "Add or remove space between 'return' and '{'.\n",
   IARF_IGNORE);

Option<iarf_e> sp_attribute_paren(
   "sp_attribute_paren",
   "\n"
   "Add or remove space between '__attribute__' and '('.\n",
   IARF_IGNORE);

Option<iarf_e> sp_defined_paren(
   "sp_defined_paren",
   "\n"
   "Add or remove space between 'defined' and '(' in '#if'.\n",
   IARF_IGNORE);

Option<iarf_e> sp_throw_paren(
   "sp_throw_paren",
   "\n"
   "Add or remove space between 'throw' and '('.\n",
   IARF_IGNORE);

Option<iarf_e> sp_after_throw(
   "sp_after_throw",
   "\n"
   "Add or remove space between 'throw' and anything but '('.\n",
   IARF_IGNORE);

// Middle link of a chain. For '@catch (e)', sp_oc_catch_paren is asked first, then this one, then
// sp_before_sparen, each step being taken while the option before it is ignore. With only
// sp_before_sparen at remove, the result is '@catch(e)'.
Option<iarf_e> sp_catch_paren(
   "sp_catch_paren",
   "\n"
   "Add or remove space between 'catch' and '('.\n"
   "\n"
   "If ignore, sp_before_sparen decides in its place.\n",
   IARF_IGNORE);

Option<iarf_e> sp_oc_catch_paren(
   "sp_oc_catch_paren",
   "\n"
   "(OC) Add or remove space between '@catch' and '('.\n"
   "\n"
   "If ignore, sp_catch_paren decides in its place.\n",
   IARF_IGNORE);

Option<iarf_e> sp_before_oc_proto_list(
   "sp_before_oc_proto_list",
   "\n"
   "(OC) Add or remove space before a protocol list '<...>'.\n",
   IARF_IGNORE);

Option<iarf_e> sp_oc_classname_paren(
   "sp_oc_classname_paren",
   "\n"
   "(OC) Add or remove space between class name and '(' of a category.\n",
   IARF_IGNORE);

// Treats 'version' like a control keyword: at ignore it follows sp_before_sparen, the same
// fallback as sp_scope_paren and sp_catch_paren. Changing sp_before_sparen therefore moves these
// keywords too.
Option<iarf_e> sp_version_paren(
   "sp_version_paren",
   "\n"
   "(D) Add or remove space between 'version' and '('.\n"
   "\n"
   "If ignore, sp_before_sparen decides in its place.\n",
   IARF_IGNORE);

Option<iarf_e> sp_scope_paren(
   "sp_scope_paren",
   "\n"
   "(D) Add or remove space between 'scope' and '('.\n"
   "\n"
   "If ignore, sp_before_sparen decides in its place.\n",
   IARF_IGNORE);

// Both this and sp_this_paren start at remove, although sp_func_call_paren starts at ignore.
// 'super (a)' is closed up by default, while 'f (a)' stays as written.
Option<iarf_e> sp_super_paren(
   "sp_super_paren",
   "\n"
   "Add or remove space between 'super' and '('.\n",
   IARF_REMOVE);

Option<iarf_e> sp_this_paren(
   "sp_this_paren",
   "\n"
   "Add or remove space between 'this' and '('.\n",
   IARF_REMOVE);

// The blank can carry meaning: '#define A (x)' defines an object-like macro whose body is '(x)',
// and without the blank '#define A(x)' is a function-like macro with a parameter. A removal has to
// respect that difference when the body starts with '('.
Option<iarf_e> sp_macro(
   "sp_macro",
   "\n"
   "Add or remove space between a macro name and its definition.\n",
   IARF_IGNORE);

// Behind the parameter list there is no such ambiguity, since the ')' has already ended the
// macro's head. '#define A(x)x' and '#define A(x) x' mean the same, which is why this gap has its
// own option.
Option<iarf_e> sp_macro_func(
   "sp_macro_func",
   "\n"
   "Add or remove space between a function-like macro's ')' and its definition.\n",
   IARF_IGNORE);

Option<iarf_e> sp_else_brace(
   "sp_else_brace",
   "\n"
   "Add or remove space between 'else' and '{' on one line.\n",
   IARF_IGNORE);

Option<iarf_e> sp_brace_else(
   "sp_brace_else",
   "\n"
   "Add or remove space between '}' and 'else' on one line.\n",
   IARF_IGNORE);

Option<iarf_e> sp_brace_typedef(
   "sp_brace_typedef",
   "\n"
   "Add or remove space between '}' and a typedef name on one line.\n",
   IARF_IGNORE);

Option<iarf_e> sp_catch_brace(
   "sp_catch_brace",
   "\n"
   "Add or remove space before '{' of 'catch' on the same line.\n",
   IARF_IGNORE);

// Falls back to sp_catch_brace, so Objective-C and C++ handlers agree until this is set. The gap
// in front of the keyword, '} @catch', is another option, sp_oc_brace_catch, with sp_brace_catch
// as its fallback.
Option<iarf_e> sp_oc_catch_brace(
   "sp_oc_catch_brace",
   "\n"
   "(OC) Add or remove space before '{' of '@catch'.\n"
   "\n"
   "If ignore, sp_catch_brace decides in its place.\n",
   IARF_IGNORE);

Option<iarf_e> sp_brace_catch(
   "sp_brace_catch",
   "\n"
   "Add or remove space between '}' and 'catch' on one line.\n",
   IARF_IGNORE);

Option<iarf_e> sp_oc_brace_catch(
   "sp_oc_brace_catch",
   "\n"
   "(OC) Add or remove space between '}' and '@catch'.\n"
   "\n"
   "If ignore, sp_brace_catch decides in its place.\n",
   IARF_IGNORE);

Option<iarf_e> sp_finally_brace(
   "sp_finally_brace",
   "\n"
   "Add or remove space between 'finally' and '{' on one line.\n",
   IARF_IGNORE);

Option<iarf_e> sp_brace_finally(
   "sp_brace_finally",
   "\n"
   "Add or remove space between '}' and 'finally' on one line.\n",
   IARF_IGNORE);

Option<iarf_e> sp_try_brace(
   "sp_try_brace",
   "\n"
   "Add or remove space between 'try' and '{' on one line.\n",
   IARF_IGNORE);

Option<iarf_e> sp_getset_brace(
   "sp_getset_brace",
   "\n"
   "Add or remove space between get/set and '{' on one line.\n",
   IARF_IGNORE);

Option<iarf_e> sp_word_brace_init_lst(
   "sp_word_brace_init_lst",
   "\n"
   "Add or remove space between a variable and '{' of uniform initialisation.\n",
   IARF_IGNORE);

// Starts at add, unlike sp_word_brace_init_lst just above, which starts at ignore. Both gaps lie
// between a word and '{', but 'namespace a{' becomes 'namespace a {' by default and 'int x{1}' is
// left alone.
Option<iarf_e> sp_word_brace_ns(
   "sp_word_brace_ns",
   "\n"
   "Add or remove space between a namespace name and '{'.\n",
   IARF_ADD);

// Joining or splitting around '::' can change what a type means in one case: 'int ::f()' names a
// function at global scope, and 'a::f' a member of a. The gap behind the operator is sp_after_dc.
Option<iarf_e> sp_before_dc(
   "sp_before_dc",
   "\n"
   "Add or remove space before '::'.\n",
   IARF_IGNORE);

Option<iarf_e> sp_after_dc(
   "sp_after_dc",
   "\n"
   "Add or remove space after '::'.\n",
   IARF_IGNORE);

Option<iarf_e> sp_d_array_colon(
   "sp_d_array_colon",
   "\n"
   "(D) Add or remove space around ':' of a named array initialiser.\n",
   IARF_IGNORE);

// The options from here through sp_incdec start at remove, because an operator with one operand is
// normally written against it. '! a' becomes '!a' without any configuration.
Option<iarf_e> sp_not(
   "sp_not",
   "\n"
   "Add or remove space after unary '!'.\n",
   IARF_REMOVE);

Option<iarf_e> sp_inv(
   "sp_inv",
   "\n"
   "Add or remove space after unary '~'.\n",
   IARF_REMOVE);

// Only the address operator is meant. The same character in 'T & r' is a reference and belongs to
// the byref options, and in 'a & b' it is an arithmetic operator under sp_arith.
Option<iarf_e> sp_addr(
   "sp_addr",
   "\n"
   "Add or remove space after unary '&' (address-of, not in types).\n",
   IARF_REMOVE);

Option<iarf_e> sp_member(
   "sp_member",
   "\n"
   "Add or remove space around '.' and '->'.\n",
   IARF_REMOVE);

// Parallel to sp_addr for the star: 'x = * p;' becomes 'x = *p;', while 'int * p;' belongs to the
// pointer options and 'a * b' to sp_arith.
Option<iarf_e> sp_deref(
   "sp_deref",
   "\n"
   "Add or remove space after unary '*' (dereference, not in types).\n",
   IARF_REMOVE);

// Two signs in a row need their blank: '- -x' written together is '--x', a decrement. The default
// remove is meant for a sign before an ordinary operand, as in '- x'.
Option<iarf_e> sp_sign(
   "sp_sign",
   "\n"
   "Add or remove space after a unary '+' or '-'.\n",
   IARF_REMOVE);

Option<iarf_e> sp_incdec(
   "sp_incdec",
   "\n"
   "Add or remove space between '++'/'--' and its operand.\n",
   IARF_REMOVE);

// Starts at add, so a backslash that touches the code before it, as in 'a;\', gets a blank in
// front. When align_nl_cont is on, the backslashes are also to be lined up in one column.
Option<iarf_e> sp_before_nl_cont(
   "sp_before_nl_cont",
   "\n"
   "Add or remove space before a backslash-newline.\n",
   IARF_ADD);

Option<iarf_e> sp_after_oc_scope(
   "sp_after_oc_scope",
   "\n"
   "(OC) Add or remove space after the method scope '+' or '-'.\n",
   IARF_IGNORE);

Option<iarf_e> sp_after_oc_colon(
   "sp_after_oc_colon",
   "\n"
   "(OC) Add or remove space after ':' in a method declaration.\n",
   IARF_IGNORE);

Option<iarf_e> sp_before_oc_colon(
   "sp_before_oc_colon",
   "\n"
   "(OC) Add or remove space before ':' in a method declaration.\n",
   IARF_IGNORE);

Option<iarf_e> sp_after_oc_dict_colon(
   "sp_after_oc_dict_colon",
   "\n"
   "(OC) Add or remove space after ':' in a boxed dictionary.\n",
   IARF_IGNORE);

Option<iarf_e> sp_before_oc_dict_colon(
   "sp_before_oc_dict_colon",
   "\n"
   "(OC) Add or remove space before ':' in a boxed dictionary.\n",
   IARF_IGNORE);

// Method declarations and message sends are apart: in '-(void)set:(int)x' the colon falls under
// sp_after_oc_colon, in '[a set: 1]' under this one. A boxed dictionary '@{k: v}' has a third pair
// of options.
Option<iarf_e> sp_after_send_oc_colon(
   "sp_after_send_oc_colon",
   "\n"
   "(OC) Add or remove space after ':' in a message send.\n",
   IARF_IGNORE);

Option<iarf_e> sp_before_send_oc_colon(
   "sp_before_send_oc_colon",
   "\n"
   "(OC) Add or remove space before ':' in a message send.\n",
   IARF_IGNORE);

Option<iarf_e> sp_after_oc_type(
   "sp_after_oc_type",
   "\n"
   "(OC) Add or remove space after a parameter's '(type)' in a method\n"
   "declaration.\n",
   IARF_IGNORE);

Option<iarf_e> sp_after_oc_return_type(
   "sp_after_oc_return_type",
   "\n"
   "(OC) Add or remove space after the return '(type)' of a method declaration.\n",
   IARF_IGNORE);

Option<iarf_e> sp_after_oc_at_sel(
   "sp_after_oc_at_sel",
   "\n"
   "(OC) Add or remove space between '@selector' (or '@protocol') and '('.\n",
   IARF_IGNORE);

Option<iarf_e> sp_after_oc_at_sel_parens(
   "sp_after_oc_at_sel_parens",
   "\n"
   "(OC) Add or remove space between '@selector(x)' and the next word.\n",
   IARF_IGNORE);

Option<iarf_e> sp_inside_oc_at_sel_parens(
   "sp_inside_oc_at_sel_parens",
   "\n"
   "(OC) Add or remove space inside the parentheses of '@selector' and\n"
   "'@protocol'.\n",
   IARF_IGNORE);

Option<iarf_e> sp_before_oc_block_caret(
   "sp_before_oc_block_caret",
   "\n"
   "(OC) Add or remove space before a block caret '^'.\n",
   IARF_IGNORE);

Option<iarf_e> sp_after_oc_block_caret(
   "sp_after_oc_block_caret",
   "\n"
   "(OC) Add or remove space after a block caret '^'.\n",
   IARF_IGNORE);

Option<iarf_e> sp_after_oc_msg_receiver(
   "sp_after_oc_msg_receiver",
   "\n"
   "(OC) Add or remove space between receiver and selector of a message.\n",
   IARF_IGNORE);

Option<iarf_e> sp_after_oc_property(
   "sp_after_oc_property",
   "\n"
   "(OC) Add or remove space after '@property'.\n",
   IARF_IGNORE);

Option<iarf_e> sp_after_oc_synchronized(
   "sp_after_oc_synchronized",
   "\n"
   "(OC) Add or remove space between '@synchronized' and '('.\n",
   IARF_IGNORE);

// General option for the colon of 'a ? b : c', with sp_cond_colon_before and sp_cond_colon_after
// as overrides for one side each. sp_cond_question and its two variants repeat the pattern for the
// question mark.
Option<iarf_e> sp_cond_colon(
   "sp_cond_colon",
   "\n"
   "Add or remove space around ':' of a conditional expression.\n",
   IARF_IGNORE);

Option<iarf_e> sp_cond_colon_before(
   "sp_cond_colon_before",
   "\n"
   "Add or remove space before ':' of a conditional.\n"
   "\n"
   "Overrides sp_cond_colon.\n",
   IARF_IGNORE);

Option<iarf_e> sp_cond_colon_after(
   "sp_cond_colon_after",
   "\n"
   "Add or remove space after ':' of a conditional.\n"
   "\n"
   "Overrides sp_cond_colon.\n",
   IARF_IGNORE);

Option<iarf_e> sp_cond_question(
   "sp_cond_question",
   "\n"
   "Add or remove space around '?' of a conditional expression.\n",
   IARF_IGNORE);

Option<iarf_e> sp_cond_question_before(
   "sp_cond_question_before",
   "\n"
   "Add or remove space before '?' of a conditional.\n"
   "\n"
   "Overrides sp_cond_question.\n",
   IARF_IGNORE);

Option<iarf_e> sp_cond_question_after(
   "sp_cond_question_after",
   "\n"
   "Add or remove space after '?' of a conditional.\n"
   "\n"
   "Overrides sp_cond_question.\n",
   IARF_IGNORE);

// In 'a ?: b' a single gap is behind the '?' and before the ':' at once, so sp_cond_question_after
// and sp_cond_colon_before could contradict each other there. This option settles it, by its rank
// above the others.
Option<iarf_e> sp_cond_ternary_short(
   "sp_cond_ternary_short",
   "\n"
   "Add or remove space between '?' and ':' of 'a ?: b'.\n"
   "\n"
   "Overrides all sp_cond_ options.\n",
   IARF_IGNORE);

// The help limits the useful values to ignore and force. Removal is not an option for a label such
// as 'case x:', which would turn into the name 'casex'.
Option<iarf_e> sp_case_label(
   "sp_case_label",
   "\n"
   "Add or remove space between 'case' and its label (ignore or force).\n",
   IARF_IGNORE);

Option<iarf_e> sp_range(
   "sp_range",
   "\n"
   "(D) Add or remove space around the '..' operator.\n",
   IARF_IGNORE);

Option<iarf_e> sp_after_for_colon(
   "sp_after_for_colon",
   "\n"
   "Add or remove space after ':' of a range-based 'for'.\n",
   IARF_IGNORE);

Option<iarf_e> sp_before_for_colon(
   "sp_before_for_colon",
   "\n"
   "Add or remove space before ':' of a range-based 'for'.\n",
   IARF_IGNORE);

Option<iarf_e> sp_extern_paren(
   "sp_extern_paren",
   "\n"
   "(D) Add or remove space between 'extern' and '('.\n",
   IARF_IGNORE);

// The general rule for text behind '//'. Three entries below adjust it: sp_cmt_cpp_region
// overrides it for region markers, and the Doxygen and Qt switches extend it to longer openers.
Option<iarf_e> sp_cmt_cpp_start(
   "sp_cmt_cpp_start",
   "\n"
   "Add or remove space after the opening '//' of a C++ comment.\n",
   IARF_IGNORE);

// Two conditions have to hold. '// BEGIN setup' on a line of its own is a region marker, but the
// same comment behind 'x = 1;' is not, since other text precedes it, and '// The BEGIN' is not
// because the marker word has to come first.
Option<iarf_e> sp_cmt_cpp_region(
   "sp_cmt_cpp_region",
   "\n"
   "Add or remove space in a C++ region marker comment, as in '// <here> BEGIN'.\n"
   "A region marker is defined as a comment which is not preceded by other text\n"
   "(i.e. the comment is the first non-whitespace on the line), and which starts\n"
   "with either 'BEGIN' or 'END'.\n"
   "\n"
   "Overrides sp_cmt_cpp_start.\n",
   IARF_IGNORE);

// With the switch off, sp_cmt_cpp_start concerns '//' alone. Turned on, the place for the blank
// moves behind the complete opener: '///text' is to become '/// text' and not '// /text'.
Option<bool> sp_cmt_cpp_doxygen(
   "sp_cmt_cpp_doxygen",
   "\n"
   "Whether to apply sp_cmt_cpp_start after Doxygen openers like '///' and\n"
   "'//!<'.\n",
   false);

Option<bool> sp_cmt_cpp_qttr(
   "sp_cmt_cpp_qttr",
   "\n"
   "Whether to apply sp_cmt_cpp_start after Qt translator openers '//:', '//=',\n"
   "'//~'.\n",
   false);

Option<iarf_e> sp_endif_cmt(
   "sp_endif_cmt",
   "\n"
   "Add or remove space between '#else'/'#endif' and a trailing comment.\n",
   IARF_IGNORE);

Option<iarf_e> sp_after_new(
   "sp_after_new",
   "\n"
   "Add or remove space after 'new', 'delete' and 'delete[]'.\n",
   IARF_IGNORE);

Option<iarf_e> sp_between_new_paren(
   "sp_between_new_paren",
   "\n"
   "Add or remove space between 'new' and '(' of 'new()'.\n",
   IARF_IGNORE);

Option<iarf_e> sp_after_newop_paren(
   "sp_after_newop_paren",
   "\n"
   "Add or remove space between ')' and the type in placement new.\n",
   IARF_IGNORE);

Option<iarf_e> sp_inside_newop_paren(
   "sp_inside_newop_paren",
   "\n"
   "Add or remove space inside the parentheses of placement new.\n",
   IARF_IGNORE);

Option<iarf_e> sp_inside_newop_paren_open(
   "sp_inside_newop_paren_open",
   "\n"
   "Add or remove space after '(' of placement new.\n"
   "\n"
   "Overrides sp_inside_newop_paren.\n",
   IARF_IGNORE);

Option<iarf_e> sp_inside_newop_paren_close(
   "sp_inside_newop_paren_close",
   "\n"
   "Add or remove space before ')' of placement new.\n"
   "\n"
   "Overrides sp_inside_newop_paren.\n",
   IARF_IGNORE);

Option<iarf_e> sp_before_tr_emb_cmt(
   "sp_before_tr_emb_cmt",
   "\n"
   "Add or remove space before a trailing or embedded comment.\n",
   IARF_IGNORE);

// Works beside sp_before_tr_emb_cmt, which says whether a space is wanted, while this gives its
// width. The default 0 states no width, and the range ends at 16.
BoundedOption<unsigned, 0, 16> sp_num_before_tr_emb_cmt(
   "sp_num_before_tr_emb_cmt",
   "\n"
   "Number of spaces before a trailing or embedded comment.\n",
   0u);

Option<iarf_e> sp_annotation_paren(
   "sp_annotation_paren",
   "\n"
   "(Java) Add or remove space between an annotation and '('.\n",
   IARF_IGNORE);

Option<bool> sp_skip_vbrace_tokens(
   "sp_skip_vbrace_tokens",
   "\n"
   "Whether to move virtual braces onto the previous token and skip them.\n",
   false);

Option<iarf_e> sp_after_noexcept(
   "sp_after_noexcept",
   "\n"
   "Add or remove space after 'noexcept'.\n",
   IARF_IGNORE);

Option<iarf_e> sp_vala_after_translation(
   "sp_vala_after_translation",
   "\n"
   "Add or remove space after the Vala translation function '_'.\n",
   IARF_IGNORE);

// Listed among the spacing options although its name lacks their 'sp_' prefix. The last
// registration of that group is this one, so the entry is also its last line in anything written
// in registration order.
Option<bool> force_tab_after_define(
   "force_tab_after_define",
   "\n"
   "Whether to insert a tab after '#define'.\n",
   false);

// ---- Indenting options ----

BoundedOption<unsigned, 0, 16> indent_columns(
   "indent_columns",
   "\n"
   "Columns of indentation per level.\n",
   8u);

// Signed because the sign selects the meaning. With 4, the indent grows with the nesting of '('
// and '['; with -4 it is 4 columns at any depth. The default 0 leaves the options for '(', '[' and
// '=' in charge. indent_class_head has a separate, unsigned counterpart in
// indent_continue_class_head.
BoundedOption<int, -16, 16> indent_continue(
   "indent_continue",
   "\n"
   "The continuation indent. If non-zero, this overrides the indent of '(', '['\n"
   "and '=' continuation indents. Negative values are OK; negative value is\n"
   "absolute and not increased for each '(' or '[' level.\n"
   "\n"
   "For FreeBSD, this is set to 4.\n",
   0);

BoundedOption<unsigned, 0, 16> indent_continue_class_head(
   "indent_continue_class_head",
   "\n"
   "When not 0, the continuation indent of class header lines.\n",
   0u);

Option<bool> indent_single_newlines(
   "indent_single_newlines",
   "\n"
   "Whether to indent lines that hold only blanks.\n",
   false);

// Has no effect by itself: it gives the width, while switches such as indent_func_call_param and
// indent_func_def_param decide whether a parameter indent happens at all. With
// indent_func_param_double on, a value of 4 counts as 8.
BoundedOption<unsigned, 0, 16> indent_param(
   "indent_param",
   "\n"
   "When not 0, the continuation indent of the enabled parameter-indent options\n"
   "such as indent_func_call_param.\n",
   0u);

// Take a brace level at 8 columns and text aligned to 20, with output_tab_size 8. Value 0 writes
// 20 spaces, value 1 one tab and 12 spaces, value 2 two tabs and 4 spaces. Value 1 keeps the
// alignment intact when a reader uses another tab width.
BoundedOption<unsigned, 0, 2> indent_with_tabs(
   "indent_with_tabs",
   "\n"
   "How to use tabs when indenting code.\n"
   "\n"
   "0: Spaces only\n"
   "1: Indent with tabs to brace level, align with spaces (default)\n"
   "2: Indent and align with tabs, using spaces when not on a tabstop\n",
   1u);

// Useful only beside indent_with_tabs 2, as the help says. With the default 1 for that option this
// switch changes nothing.
Option<bool> indent_cmt_with_tabs(
   "indent_cmt_with_tabs",
   "\n"
   "Whether to indent comments off the brace level with tabs (needs\n"
   "indent_with_tabs 2).\n",
   false);

Option<bool> indent_align_string(
   "indent_align_string",
   "\n"
   "Whether to line up strings continued with a backslash.\n",
   false);

// Depends on indent_align_string, which defaults to false, so a width given here alone is without
// effect.
BoundedOption<unsigned, 0, 16> indent_xml_string(
   "indent_xml_string",
   "\n"
   "Spaces to indent multi-line XML strings (needs indent_align_string).\n",
   0u);

// A number of columns for the opening brace, not to be mistaken for indent_braces, the switch that
// moves braces to the level of the body. With this at 2 the '{' stands two columns inside its
// level.
BoundedOption<unsigned, 0, 16> indent_brace(
   "indent_brace",
   "\n"
   "Spaces to indent '{' from its level.\n",
   0u);

// Three exceptions follow: functions, classes and structs can each keep their braces in place.
// They are meaningful only while this is on, because without it no brace is moved in the first
// place.
Option<bool> indent_braces(
   "indent_braces",
   "\n"
   "Whether to indent braces to the body level.\n",
   false);

Option<bool> indent_braces_no_func(
   "indent_braces_no_func",
   "\n"
   "Whether to keep function braces unindented under indent_braces.\n",
   false);

Option<bool> indent_braces_no_class(
   "indent_braces_no_class",
   "\n"
   "Whether to keep class braces unindented under indent_braces.\n",
   false);

Option<bool> indent_braces_no_struct(
   "indent_braces_no_struct",
   "\n"
   "Whether to keep struct braces unindented under indent_braces.\n",
   false);

Option<bool> indent_brace_parent(
   "indent_brace_parent",
   "\n"
   "Whether to indent by the length of the brace's parent keyword.\n",
   false);

Option<bool> indent_paren_open_brace(
   "indent_paren_open_brace",
   "\n"
   "Whether to indent from the '(' rather than the '{' in '({' at line end.\n",
   false);

Option<bool> indent_cs_delegate_brace(
   "indent_cs_delegate_brace",
   "\n"
   "(C#) Whether to indent a delegate's brace one more level.\n",
   false);

Option<bool> indent_cs_delegate_body(
   "indent_cs_delegate_body",
   "\n"
   "(C#) Whether to indent a delegate body one more level.\n",
   false);

Option<bool> indent_namespace(
   "indent_namespace",
   "\n"
   "Whether to indent the body of a namespace.\n",
   false);

// In 'namespace a { namespace b { x; } }' the body of 'b' would be two levels deep. With this and
// indent_namespace both on, only the level of 'a' counts, so 'x' stands one level in.
Option<bool> indent_namespace_single_indent(
   "indent_namespace_single_indent",
   "\n"
   "Whether to indent only the outermost namespace (needs indent_namespace).\n",
   false);

// The value 0 falls back to indent_columns and so cannot mean 'no indent'; that is said by turning
// indent_namespace off. With indent_columns 8 and a value of 4 here, a namespace body moves by 4
// while other blocks move by 8.
BoundedOption<unsigned, 0, 16> indent_namespace_level(
   "indent_namespace_level",
   "\n"
   "Spaces to indent a namespace body (0: indent_columns).\n",
   0u);

// A limit on the length of the body, not on its depth. With 100, a longer namespace stays
// unindented and a shorter one follows indent_namespace. The default 0 sets no limit.
BoundedOption<unsigned, 0, 255> indent_namespace_limit(
   "indent_namespace_limit",
   "\n"
   "Leave namespace bodies longer than this unindented (0: no limit).\n",
   0u);

Option<bool> indent_extern(
   "indent_extern",
   "\n"
   "Whether to indent the body of 'extern \"C\"'.\n",
   false);

Option<bool> indent_class(
   "indent_class",
   "\n"
   "Whether to indent the body of a class.\n",
   false);

// Signed, so the colon can also move to the left. It needs a line that begins with the colon,
// which nl_class_colon together with pos_class_colon can produce; a colon at the end of the
// previous line has no indent of its own.
BoundedOption<int, -16, 16> indent_before_class_colon(
   "indent_before_class_colon",
   "\n"
   "Extra indent before a leading base-class ':' (needs a newline before it).\n",
   0);

Option<bool> indent_class_colon(
   "indent_class_colon",
   "\n"
   "Whether to indent what follows a leading base-class ':'.\n",
   false);

// Builds on indent_class_colon: that switch asks for an indent, this one changes the point it is
// measured from. Set alone it does nothing, according to the help.
Option<bool> indent_class_on_colon(
   "indent_class_on_colon",
   "\n"
   "Whether to indent from the class ':' itself (needs indent_class_colon).\n",
   false);

Option<bool> indent_constr_colon(
   "indent_constr_colon",
   "\n"
   "Whether to indent what follows a leading constructor initialiser ':'.\n",
   false);

// The default 2 equals the width of a colon and one blank, so that in ': a(1)' the name starts two
// columns behind the colon. The separate indent_ctor_init adds or subtracts columns for the whole
// list.
BoundedOption<unsigned, 0, 16> indent_ctor_init_leading(
   "indent_ctor_init_leading",
   "\n"
   "Virtual indent from ':' for member initialisers.\n",
   2u);

BoundedOption<int, -16, 16> indent_ctor_init(
   "indent_ctor_init",
   "\n"
   "Extra indent of the constructor initialiser list (negative: less).\n",
   0);

Option<bool> indent_else_if(
   "indent_else_if",
   "\n"
   "Whether to indent an 'if' after 'else' as a new block.\n",
   false);

// The sign works opposite to indent_continue: here a negative value is relative and a positive one
// absolute, there a negative value is absolute. Check the help of each option before carrying a
// value from one to the other.
BoundedOption<int, -16, 16> indent_var_def_blk(
   "indent_var_def_blk",
   "\n"
   "Indent of variable definitions after '{'; negative relative, else absolute.\n",
   0);

Option<bool> indent_var_def_cont(
   "indent_var_def_cont",
   "\n"
   "Whether to indent continued variable definitions instead of aligning them.\n",
   false);

Option<bool> indent_shift(
   "indent_shift",
   "\n"
   "Whether to indent continued '<<'/'>>' expressions instead of aligning them.\n",
   false);

// An absolute choice: column 1 applies however deep the surrounding braces are, so a definition
// inside an indented namespace loses that indent as well.
Option<bool> indent_func_def_force_col1(
   "indent_func_def_force_col1",
   "\n"
   "Whether to start function definitions in column 1.\n",
   false);

// Takes effect only while use_indent_func_call_param, near the end of the catalogue, is true,
// which it is by default. With both on, a continued argument list is indented by a level instead
// of being aligned behind the '('.
Option<bool> indent_func_call_param(
   "indent_func_call_param",
   "\n"
   "Whether to indent continued call arguments one level instead of aligning.\n",
   false);

Option<bool> indent_func_def_param(
   "indent_func_def_param",
   "\n"
   "Whether to indent continued definition parameters one level instead of\n"
   "aligning.\n",
   false);

// Works as a conditional form of indent_func_def_param. With 40, a definition whose '(' stands at
// column 50 gets the plain indent, while one with '(' at column 20 is still aligned behind it.
// That spares long names from pushing parameters to the right edge.
BoundedOption<unsigned, 0, 160> indent_func_def_param_paren_pos_threshold(
   "indent_func_def_param_paren_pos_threshold",
   "\n"
   "Act as indent_func_def_param when '(' lies beyond this column.\n",
   0u);

Option<bool> indent_func_proto_param(
   "indent_func_proto_param",
   "\n"
   "Whether to indent continued prototype parameters one level.\n",
   false);

Option<bool> indent_func_class_param(
   "indent_func_class_param",
   "\n"
   "Whether to indent continued constructor and destructor parameters one level.\n",
   false);

Option<bool> indent_func_ctor_var_param(
   "indent_func_ctor_var_param",
   "\n"
   "Whether to indent continued constructor-call arguments of variables one\n"
   "level.\n",
   false);

Option<bool> indent_template_param(
   "indent_template_param",
   "\n"
   "Whether to indent continued template parameters one level.\n",
   false);

// Multiplies both possible sources of the width. With indent_columns 8 the parameter indent
// becomes 16; with indent_param 4 in force it becomes 8. It makes parameters stand out from the
// body, which starts one level in.
Option<bool> indent_func_param_double(
   "indent_func_param_double",
   "\n"
   "Whether to double the indent of the parameter-indent options (indent_columns\n"
   "and indent_param both).\n",
   false);

BoundedOption<unsigned, 0, 69> indent_func_const(
   "indent_func_const",
   "\n"
   "Column of a standalone 'const' after a prototype.\n",
   0u);

BoundedOption<unsigned, 0, 41> indent_func_throw(
   "indent_func_throw",
   "\n"
   "Column of a standalone 'throw' after a prototype.\n",
   0u);

// On by default, unlike most switches of this group, so a configuration has to name it to get rid
// of the extra indent.
Option<bool> indent_macro_brace(
   "indent_macro_brace",
   "\n"
   "Whether to add an indent for a brace on a macro's line.\n",
   true);

// A width in columns, whereas indent_member_single switches to a single level for lines broken at
// '.' or '->'. In a chain such as 'a.b().c()' split over lines, the first sets how far each line
// moves, the second how the lines relate.
BoundedOption<unsigned, 0, 16> indent_member(
   "indent_member",
   "\n"
   "Spaces to indent a continued '.' or '->'.\n",
   0u);

Option<bool> indent_member_single(
   "indent_member_single",
   "\n"
   "Whether to indent lines broken at '.' or '->' by one level.\n",
   false);

BoundedOption<unsigned, 0, 16> indent_sing_line_comments(
   "indent_sing_line_comments",
   "\n"
   "Spaces to indent '//' comments on lines before code.\n",
   0u);

BoundedOption<int, -16, 16> indent_sparen_extra(
   "indent_sparen_extra",
   "\n"
   "Extra indent inside a control statement's parentheses.\n",
   0);

Option<bool> indent_relative_single_line_comments(
   "indent_relative_single_line_comments",
   "\n"
   "Whether to indent trailing '//' comments with the code, not at their column.\n",
   false);

// With 4, a 'case' stands 4 columns inside its 'switch'; indent_case_brace then counts from the
// 'case', so a value of 2 there puts the '{' at 6. Changing this one moves the brace along with
// it.
BoundedOption<unsigned, 0, 16> indent_switch_case(
   "indent_switch_case",
   "\n"
   "Spaces to indent 'case' from 'switch'.\n",
   0u);

BoundedOption<int, -16, 16> indent_case_brace(
   "indent_case_brace",
   "\n"
   "Spaces to indent '{' from 'case' (negative allowed).\n",
   0);

Option<bool> indent_switch_break_with_case(
   "indent_switch_break_with_case",
   "\n"
   "Whether to indent 'break' like its 'case'.\n",
   false);

Option<bool> indent_switch_pp(
   "indent_switch_pp",
   "\n"
   "Whether to indent preprocessor lines inside a switch.\n",
   true);

// Moves the label line alone, in contrast to indent_switch_case, which is the position the
// statements below are related to. Only this option allows labels to shift while their bodies
// stay.
BoundedOption<unsigned, 0, 16> indent_case_shift(
   "indent_case_shift",
   "\n"
   "Spaces to shift only the 'case' line.\n",
   0u);

Option<bool> indent_col1_comment(
   "indent_col1_comment",
   "\n"
   "Whether to indent comments found in column 1.\n",
   false);

Option<bool> indent_col1_multi_string_literal(
   "indent_col1_multi_string_literal",
   "\n"
   "Whether to indent multi-line string literals found in column 1.\n",
   false);

// The default 1 puts labels at the left edge, whatever the nesting. A value of 0 subtracts nothing
// and leaves the label at the brace indent, and -2 puts it two columns left of that. With a brace
// indent of 8, the results for 1, 0 and -2 are column 1, indent 8 and indent 6.
BoundedOption<int, -16, 16> indent_label(
   "indent_label",
   "\n"
   "How to indent goto labels.\n"
   "\n"
   " >0: Absolute column where 1 is the leftmost column\n"
   "<=0: Subtract from brace indent\n",
   1);

// Same rule of signs as indent_label. A configuration with indent_access_spec_body on cannot rely
// on a value given here, because that switch forces this option to 0.
BoundedOption<int, -16, 16> indent_access_spec(
   "indent_access_spec",
   "\n"
   "Access specifiers: above 0 absolute column, else subtracted from brace\n"
   "indent.\n",
   1);

// Reaches beyond its own switch: it also overrides the value of indent_access_spec with 0. The
// specifier then stands at the brace indent and the members one level further in.
Option<bool> indent_access_spec_body(
   "indent_access_spec_body",
   "\n"
   "Whether to indent code after an access specifier one level (forces\n"
   "indent_access_spec 0).\n",
   false);

Option<bool> indent_paren_nl(
   "indent_paren_nl",
   "\n"
   "Whether to line up the line after '(' + newline behind the '('.\n",
   false);

// Three fixed choices rather than a width. For 'f(' followed by arguments and a ')' on its own
// line, 0 lines the ')' up with the body, 1 puts it under the '(' and 2 returns it to the level of
// the enclosing brace.
BoundedOption<unsigned, 0, 2> indent_paren_close(
   "indent_paren_close",
   "\n"
   "')' after a newline: 0 body level, 1 under '(', 2 brace level.\n",
   0u);

// One of three switches for a '(' that begins a line: definition, declaration and call are set
// separately. They matter only where a newline precedes the '(', as nl_func_def_paren can ask for.
Option<bool> indent_paren_after_func_def(
   "indent_paren_after_func_def",
   "\n"
   "Whether to indent a definition's '(' standing on its own line.\n",
   false);

Option<bool> indent_paren_after_func_decl(
   "indent_paren_after_func_decl",
   "\n"
   "Whether to indent a declaration's '(' standing on its own line.\n",
   false);

Option<bool> indent_paren_after_func_call(
   "indent_paren_after_func_call",
   "\n"
   "Whether to indent a call's '(' standing on its own line.\n",
   false);

// Meant for lines that begin with the comma, the layout that the leading values of pos_comma ask
// for. With a comma at the end of a line there is nothing to align under the '{'.
Option<bool> indent_comma_brace(
   "indent_comma_brace",
   "\n"
   "Whether to align a ',' inside braces under the '{'.\n",
   false);

Option<bool> indent_comma_paren(
   "indent_comma_paren",
   "\n"
   "Whether to align a ',' inside parentheses under the '('.\n",
   false);

Option<bool> indent_bool_paren(
   "indent_bool_paren",
   "\n"
   "Whether to align a Boolean operator inside parentheses under the '('.\n",
   false);

Option<bool> indent_semicolon_for_paren(
   "indent_semicolon_for_paren",
   "\n"
   "Whether to align a ';' inside a 'for' header under its '('.\n",
   false);

// Refines indent_bool_paren. When '&&' stands under the '(', the first operand directly behind the
// parenthesis is left of the operands that follow an operator; this switch lines it up with them.
Option<bool> indent_first_bool_expr(
   "indent_first_bool_expr",
   "\n"
   "Whether to align the first expression with the following ones\n"
   "(indent_bool_paren).\n",
   false);

Option<bool> indent_first_for_expr(
   "indent_first_for_expr",
   "\n"
   "Whether to align the first expression with the following ones\n"
   "(indent_semicolon_for_paren).\n",
   false);

Option<bool> indent_square_nl(
   "indent_square_nl",
   "\n"
   "Whether to line up the line after '[' + newline behind the '['.\n",
   false);

Option<bool> indent_preserve_sql(
   "indent_preserve_sql",
   "\n"
   "(ESQL/C) Whether to keep the relative indent of 'EXEC SQL' bodies.\n",
   false);

// On by default, together with indent_align_paren: continued lines align behind '=' and '('.
// Turning one off replaces the alignment by a single indent for that token only.
Option<bool> indent_align_assign(
   "indent_align_assign",
   "\n"
   "Whether to align continued statements at '=' (else one indent).\n",
   true);

Option<bool> indent_off_after_assign(
   "indent_off_after_assign",
   "\n"
   "Whether to indent what follows '=' from the left-hand side's column.\n",
   false);

Option<bool> indent_align_paren(
   "indent_align_paren",
   "\n"
   "Whether to align continued statements at '(' (else one indent).\n",
   true);

Option<bool> indent_oc_inside_msg_sel(
   "indent_oc_inside_msg_sel",
   "\n"
   "(OC) Whether to indent code inside message selectors.\n",
   false);

// Base choice for Objective-C blocks. For blocks passed in a message, indent_oc_block_msg applies,
// and its value 0 refers back to this switch.
Option<bool> indent_oc_block(
   "indent_oc_block",
   "\n"
   "(OC) Whether to indent blocks at brace level.\n",
   false);

BoundedOption<unsigned, 0, 16> indent_oc_block_msg(
   "indent_oc_block_msg",
   "\n"
   "(OC) Block indent in a message from the parameter name (0: indent_oc_block).\n",
   0u);

BoundedOption<unsigned, 0, 5000> indent_oc_msg_colon(
   "indent_oc_msg_colon",
   "\n"
   "(OC) Minimum indent of subsequent message parameters.\n",
   0u);

// Default true. The first colon then sets the column for the ones below it, and surplus spaces may
// be stripped to reach it, instead of the longest selector part pushing all lines to the right.
Option<bool> indent_oc_msg_prioritize_first_colon(
   "indent_oc_msg_prioritize_first_colon",
   "\n"
   "(OC) Prefer aligning on the first colon, stripping spaces if needed.\n",
   true);

Option<bool> indent_oc_block_msg_xcode_style(
   "indent_oc_block_msg_xcode_style",
   "\n"
   "(OC) Whether to indent message blocks from keyword or previous level.\n",
   false);

// Four switches name one anchor each for a block in a message: the keyword, the colon, the caret
// and the brace. Each is a separate boolean, so nothing in their types keeps a configuration from
// turning on more than one.
Option<bool> indent_oc_block_msg_from_keyword(
   "indent_oc_block_msg_from_keyword",
   "\n"
   "(OC) Whether to indent message blocks from the message keyword.\n",
   false);

Option<bool> indent_oc_block_msg_from_colon(
   "indent_oc_block_msg_from_colon",
   "\n"
   "(OC) Whether to indent message blocks from the message colon.\n",
   false);

Option<bool> indent_oc_block_msg_from_caret(
   "indent_oc_block_msg_from_caret",
   "\n"
   "(OC) Whether to indent message blocks from the block caret.\n",
   false);

Option<bool> indent_oc_block_msg_from_brace(
   "indent_oc_block_msg_from_brace",
   "\n"
   "(OC) Whether to indent message blocks from the brace.\n",
   false);

// A virtual brace marks the body of a statement written without braces. This value is a lower
// limit, so the normal indent stands whenever it is larger: with a minimum of 4, an indent of 8
// stays 8.
BoundedOption<unsigned, 0, 16> indent_min_vbrace_open(
   "indent_min_vbrace_open",
   "\n"
   "Minimum indent after a virtual opening brace and newline.\n",
   0u);

Option<bool> indent_vbrace_open_on_tabstop(
   "indent_vbrace_open_on_tabstop",
   "\n"
   "Whether to pad to the next tab stop after a virtual opening brace.\n",
   false);

Option<bool> indent_token_after_brace(
   "indent_token_after_brace",
   "\n"
   "'{' followed by a token: indent to the token, else to the brace.\n",
   true);

Option<bool> indent_cpp_lambda_body(
   "indent_cpp_lambda_body",
   "\n"
   "Whether to indent the body of a lambda.\n",
   false);

// Default true means two levels; false gives one and not zero. The switch thus chooses between two
// widths, unlike its neighbours, which turn something on or off.
Option<bool> indent_compound_literal_return(
   "indent_compound_literal_return",
   "\n"
   "Returned compound literal: two indent levels, else one.\n",
   true);

Option<bool> indent_using_block(
   "indent_using_block",
   "\n"
   "(C#) Whether to indent a 'using' block without braces.\n",
   true);

// A choice of three layouts, not a column count. For 'a ? b : c' broken before the colon, 2 sets
// the ':' under the '?'. Value 1 aligns the continuation with the false branch instead.
BoundedOption<unsigned, 0, 2> indent_ternary_operator(
   "indent_ternary_operator",
   "\n"
   "Ternary continuation: 0 off; 1 under the false branch; 2 ':' under '?'.\n",
   0u);

Option<bool> indent_inside_ternary_operator(
   "indent_inside_ternary_operator",
   "\n"
   "Whether to indent the statements inside a ternary operator.\n",
   false);

// Three switches compete for the text behind a 'return': this one measures from the column of
// 'return', the next does the same for 'return new' only, and indent_single_after_return uses one
// level. With all of them off the text lines up behind the keyword.
Option<bool> indent_off_after_return(
   "indent_off_after_return",
   "\n"
   "Whether to indent what follows 'return' from the return's column.\n",
   false);

Option<bool> indent_off_after_return_new(
   "indent_off_after_return_new",
   "\n"
   "Whether to indent what follows 'return new' from the return's column.\n",
   false);

Option<bool> indent_single_after_return(
   "indent_single_after_return",
   "\n"
   "Whether to indent what follows 'return' one level, not behind the keyword.\n",
   false);

Option<bool> indent_ignore_asm_block(
   "indent_ignore_asm_block",
   "\n"
   "Whether to leave 'asm' blocks unindented and unaligned.\n",
   false);

Option<bool> donot_indent_func_def_close_paren(
   "donot_indent_func_def_close_paren",
   "\n"
   "Whether to leave a definition's ')' on its own line unindented.\n",
   false);

// ---- Newline adding and removing options ----

Option<bool> nl_collapse_empty_body(
   "nl_collapse_empty_body",
   "\n"
   "Whether to collapse empty '{' '}' blocks.\n"
   "\n"
   "Overrides nl_inside_empty_func.\n",
   false);

// The options ending in leave_one_liners do not create one-line code; they protect what is already
// on one line from the newline options of this group. With nl_enum_brace at add, for example,
// nl_enum_leave_one_liners still keeps 'enum E { A, B };' together.
Option<bool> nl_assign_leave_one_liners(
   "nl_assign_leave_one_liners",
   "\n"
   "Whether to keep one-line braced assignments on one line.\n",
   false);

// Blocks in a class body are covered here, while nl_func_leave_one_liners speaks of function
// definitions in general. nl_class_leave_one_liner_groups, in the blank line group, needs this
// switch to be on.
Option<bool> nl_class_leave_one_liners(
   "nl_class_leave_one_liners",
   "\n"
   "Whether to keep one-line braced statements inside a class body.\n",
   false);

Option<bool> nl_enum_leave_one_liners(
   "nl_enum_leave_one_liners",
   "\n"
   "Whether to keep one-line enums on one line.\n",
   false);

Option<bool> nl_getset_leave_one_liners(
   "nl_getset_leave_one_liners",
   "\n"
   "Whether to keep one-line get/set functions.\n",
   false);

Option<bool> nl_cs_property_leave_one_liners(
   "nl_cs_property_leave_one_liners",
   "\n"
   "(C#) Whether to keep one-line property get/set functions.\n",
   false);

// The help warns of a side effect: keeping 'int f() { return 1; }' on one line also means that
// nl_func_type_name may not split the type from the name.
Option<bool> nl_func_leave_one_liners(
   "nl_func_leave_one_liners",
   "\n"
   "Whether to keep one-line function definitions (may change\n"
   "nl_func_type_name).\n",
   false);

Option<bool> nl_cpp_lambda_leave_one_liners(
   "nl_cpp_lambda_leave_one_liners",
   "\n"
   "Whether to keep one-line lambdas.\n",
   false);

Option<bool> nl_if_leave_one_liners(
   "nl_if_leave_one_liners",
   "\n"
   "Whether to keep one-line if/else statements.\n",
   false);

Option<bool> nl_while_leave_one_liners(
   "nl_while_leave_one_liners",
   "\n"
   "Whether to keep one-line while statements.\n",
   false);

Option<bool> nl_do_leave_one_liners(
   "nl_do_leave_one_liners",
   "\n"
   "Whether to keep one-line do statements.\n",
   false);

Option<bool> nl_for_leave_one_liners(
   "nl_for_leave_one_liners",
   "\n"
   "Whether to keep one-line for statements.\n",
   false);

Option<bool> nl_oc_msg_leave_one_liner(
   "nl_oc_msg_leave_one_liner",
   "\n"
   "(OC) Whether to keep one-line messages.\n",
   false);

Option<iarf_e> nl_oc_mdef_brace(
   "nl_oc_mdef_brace",
   "\n"
   "(OC) Add or remove newline between a method declaration and '{'.\n",
   IARF_IGNORE);

Option<iarf_e> nl_oc_block_brace(
   "nl_oc_block_brace",
   "\n"
   "(OC) Add or remove newline between a block signature and '{'.\n",
   IARF_IGNORE);

Option<iarf_e> nl_oc_before_interface(
   "nl_oc_before_interface",
   "\n"
   "(OC) Add or remove blank line before '@interface'.\n",
   IARF_IGNORE);

Option<iarf_e> nl_oc_before_implementation(
   "nl_oc_before_implementation",
   "\n"
   "(OC) Add or remove blank line before '@implementation'.\n",
   IARF_IGNORE);

Option<iarf_e> nl_oc_before_end(
   "nl_oc_before_end",
   "\n"
   "(OC) Add or remove blank line before '@end'.\n",
   IARF_IGNORE);

Option<iarf_e> nl_oc_interface_brace(
   "nl_oc_interface_brace",
   "\n"
   "(OC) Add or remove newline between '@interface' and '{'.\n",
   IARF_IGNORE);

Option<iarf_e> nl_oc_implementation_brace(
   "nl_oc_implementation_brace",
   "\n"
   "(OC) Add or remove newline between '@implementation' and '{'.\n",
   IARF_IGNORE);

// Only the values add and force bring nl_start_of_file_min into play. With ignore a minimum of 2
// has no effect, and with remove the newlines go.
Option<iarf_e> nl_start_of_file(
   "nl_start_of_file",
   "\n"
   "Add or remove newlines at the start of the file.\n",
   IARF_IGNORE);

// A minimum: a file that already starts with 3 newlines satisfies a value of 2. It depends on the
// add bit of nl_start_of_file, set in add, 1, and in force, 3.
BoundedOption<unsigned, 0, 16> nl_start_of_file_min(
   "nl_start_of_file_min",
   "\n"
   "Minimum newlines at the start (with add or force).\n",
   0u);

Option<iarf_e> nl_end_of_file(
   "nl_end_of_file",
   "\n"
   "Add or remove newline at the end of the file.\n",
   IARF_IGNORE);

// Mirrors nl_start_of_file_min for the end of the output. With nl_end_of_file at add and a value
// of 1 here, a last line without a newline gets one, as many tools expect of a text file.
BoundedOption<unsigned, 0, 16> nl_end_of_file_min(
   "nl_end_of_file_min",
   "\n"
   "Minimum newlines at the end (with add or force).\n",
   0u);

Option<iarf_e> nl_assign_brace(
   "nl_assign_brace",
   "\n"
   "Add or remove newline between '=' and '{'.\n",
   IARF_IGNORE);

Option<iarf_e> nl_assign_square(
   "nl_assign_square",
   "\n"
   "(D) Add or remove newline between '=' and '['.\n",
   IARF_IGNORE);

Option<iarf_e> nl_tsquare_brace(
   "nl_tsquare_brace",
   "\n"
   "Add or remove newline between '[]' and '{'.\n",
   IARF_IGNORE);

Option<iarf_e> nl_after_square_assign(
   "nl_after_square_assign",
   "\n"
   "(D) Add or remove newline after '= [' (and before the matching ']').\n",
   IARF_IGNORE);

Option<iarf_e> nl_fcall_brace(
   "nl_fcall_brace",
   "\n"
   "Add or remove newline between a call's ')' and '{'.\n",
   IARF_IGNORE);

// The gaps of 'enum class E : int {' are split over five options, in order nl_enum_class,
// nl_enum_class_identifier, nl_enum_identifier_colon, nl_enum_colon_type and this one. A plain
// 'enum E {' leaves only this one with anything to do.
Option<iarf_e> nl_enum_brace(
   "nl_enum_brace",
   "\n"
   "Add or remove newline between 'enum' and '{'.\n",
   IARF_IGNORE);

Option<iarf_e> nl_enum_class(
   "nl_enum_class",
   "\n"
   "Add or remove newline between 'enum' and 'class'.\n",
   IARF_IGNORE);

Option<iarf_e> nl_enum_class_identifier(
   "nl_enum_class_identifier",
   "\n"
   "Add or remove newline between 'enum class' and its name.\n",
   IARF_IGNORE);

Option<iarf_e> nl_enum_identifier_colon(
   "nl_enum_identifier_colon",
   "\n"
   "Add or remove newline between an enum class name and ':'.\n",
   IARF_IGNORE);

Option<iarf_e> nl_enum_colon_type(
   "nl_enum_colon_type",
   "\n"
   "Add or remove newline between an enum class ':' and the base type.\n",
   IARF_IGNORE);

Option<iarf_e> nl_struct_brace(
   "nl_struct_brace",
   "\n"
   "Add or remove newline between 'struct' and '{'.\n",
   IARF_IGNORE);

Option<iarf_e> nl_union_brace(
   "nl_union_brace",
   "\n"
   "Add or remove newline between 'union' and '{'.\n",
   IARF_IGNORE);

Option<iarf_e> nl_if_brace(
   "nl_if_brace",
   "\n"
   "Add or remove newline between 'if' and '{'.\n",
   IARF_IGNORE);

Option<iarf_e> nl_brace_else(
   "nl_brace_else",
   "\n"
   "Add or remove newline between '}' and 'else'.\n",
   IARF_IGNORE);

// At ignore, an 'else if' follows nl_if_brace, so one value covers the whole chain except the
// final 'else', which is nl_else_brace. Set this only if the branches are to look different.
Option<iarf_e> nl_elseif_brace(
   "nl_elseif_brace",
   "\n"
   "Add or remove newline between 'else if' and '{'.\n"
   "\n"
   "If ignore, nl_if_brace decides in its place.\n",
   IARF_IGNORE);

Option<iarf_e> nl_else_brace(
   "nl_else_brace",
   "\n"
   "Add or remove newline between 'else' and '{'.\n",
   IARF_IGNORE);

Option<iarf_e> nl_else_if(
   "nl_else_if",
   "\n"
   "Add or remove newline between 'else' and 'if'.\n",
   IARF_IGNORE);

Option<iarf_e> nl_before_opening_brace_func_class_def(
   "nl_before_opening_brace_func_class_def",
   "\n"
   "Add or remove newline before the '{' of a function or class definition.\n",
   IARF_IGNORE);

// Acts on any 'if', whereas nl_multi_line_sparen_close concerns conditions that already span lines
// and takes precedence for those.
Option<iarf_e> nl_before_if_closing_paren(
   "nl_before_if_closing_paren",
   "\n"
   "Add or remove newline before the ')' of 'if'/'else if'.\n",
   IARF_IGNORE);

Option<iarf_e> nl_brace_finally(
   "nl_brace_finally",
   "\n"
   "Add or remove newline between '}' and 'finally'.\n",
   IARF_IGNORE);

Option<iarf_e> nl_finally_brace(
   "nl_finally_brace",
   "\n"
   "Add or remove newline between 'finally' and '{'.\n",
   IARF_IGNORE);

Option<iarf_e> nl_try_brace(
   "nl_try_brace",
   "\n"
   "Add or remove newline between 'try' and '{'.\n",
   IARF_IGNORE);

Option<iarf_e> nl_getset_brace(
   "nl_getset_brace",
   "\n"
   "Add or remove newline between get/set and '{'.\n",
   IARF_IGNORE);

Option<iarf_e> nl_for_brace(
   "nl_for_brace",
   "\n"
   "Add or remove newline between 'for' and '{'.\n",
   IARF_IGNORE);

Option<iarf_e> nl_catch_brace(
   "nl_catch_brace",
   "\n"
   "Add or remove newline before '{' of 'catch'.\n",
   IARF_IGNORE);

Option<iarf_e> nl_oc_catch_brace(
   "nl_oc_catch_brace",
   "\n"
   "(OC) Add or remove newline before '{' of '@catch'.\n"
   "\n"
   "If ignore, nl_catch_brace decides in its place.\n",
   IARF_IGNORE);

Option<iarf_e> nl_brace_catch(
   "nl_brace_catch",
   "\n"
   "Add or remove newline between '}' and 'catch'.\n",
   IARF_IGNORE);

Option<iarf_e> nl_oc_brace_catch(
   "nl_oc_brace_catch",
   "\n"
   "(OC) Add or remove newline between '}' and '@catch'.\n"
   "\n"
   "If ignore, nl_brace_catch decides in its place.\n",
   IARF_IGNORE);

Option<iarf_e> nl_brace_square(
   "nl_brace_square",
   "\n"
   "Add or remove newline between '}' and ']'.\n",
   IARF_IGNORE);

Option<iarf_e> nl_brace_fparen(
   "nl_brace_fparen",
   "\n"
   "Add or remove newline between '}' and ')' of a call.\n",
   IARF_IGNORE);

Option<iarf_e> nl_while_brace(
   "nl_while_brace",
   "\n"
   "Add or remove newline between 'while' and '{'.\n",
   IARF_IGNORE);

Option<iarf_e> nl_scope_brace(
   "nl_scope_brace",
   "\n"
   "(D) Add or remove newline between 'scope (x)' and '{'.\n",
   IARF_IGNORE);

Option<iarf_e> nl_unittest_brace(
   "nl_unittest_brace",
   "\n"
   "(D) Add or remove newline between 'unittest' and '{'.\n",
   IARF_IGNORE);

Option<iarf_e> nl_version_brace(
   "nl_version_brace",
   "\n"
   "(D) Add or remove newline between 'version (x)' and '{'.\n",
   IARF_IGNORE);

Option<iarf_e> nl_using_brace(
   "nl_using_brace",
   "\n"
   "(C#) Add or remove newline between 'using' and '{'.\n",
   IARF_IGNORE);

// Joins or splits runs such as '{ {' and '} }', where no statement lies between the braces. It
// concerns pairs in the same direction only; '{' followed by '}' is an empty block, handled by
// nl_collapse_empty_body.
Option<iarf_e> nl_brace_brace(
   "nl_brace_brace",
   "\n"
   "Add or remove newline between two opening or two closing braces.\n",
   IARF_IGNORE);

Option<iarf_e> nl_do_brace(
   "nl_do_brace",
   "\n"
   "Add or remove newline between 'do' and '{'.\n",
   IARF_IGNORE);

Option<iarf_e> nl_brace_while(
   "nl_brace_while",
   "\n"
   "Add or remove newline between '}' and 'while' of a do statement.\n",
   IARF_IGNORE);

Option<iarf_e> nl_switch_brace(
   "nl_switch_brace",
   "\n"
   "Add or remove newline between 'switch' and '{'.\n",
   IARF_IGNORE);

Option<iarf_e> nl_synchronized_brace(
   "nl_synchronized_brace",
   "\n"
   "Add or remove newline between 'synchronized' and '{'.\n",
   IARF_IGNORE);

// Decides by layout and not by keyword. If the condition of 'if (a &&' ends on the next line, the
// '{' goes to a line of its own even with nl_if_brace at remove, which separates a long condition
// from the body.
Option<bool> nl_multi_line_cond(
   "nl_multi_line_cond",
   "\n"
   "Whether to add a newline between ')' and '{' when ')' is not on its\n"
   "keyword's line.\n"
   "\n"
   "Overrides the keyword brace options.\n",
   false);

Option<iarf_e> nl_multi_line_sparen_open(
   "nl_multi_line_sparen_open",
   "\n"
   "Add or remove newline after '(' of a condition spanning lines.\n",
   IARF_IGNORE);

// Takes precedence over nl_before_if_closing_paren for a condition that spans lines. With that one
// at remove and this at add, 'if (a)' keeps its ')' and only the split conditions get it on a
// separate line.
Option<iarf_e> nl_multi_line_sparen_close(
   "nl_multi_line_sparen_close",
   "\n"
   "Add or remove newline before ')' of a condition spanning lines.\n"
   "\n"
   "Overrides nl_before_if_closing_paren.\n",
   IARF_IGNORE);

Option<bool> nl_multi_line_define(
   "nl_multi_line_define",
   "\n"
   "Whether to add a newline after the macro name of a multi-line define.\n",
   false);

Option<bool> nl_before_case(
   "nl_before_case",
   "\n"
   "Whether to add a newline before 'case', blank line after ';' or '}'.\n",
   false);

Option<bool> nl_after_case(
   "nl_after_case",
   "\n"
   "Whether to add a newline after a case label.\n",
   false);

// Needed because nl_after_case alone would put the '{' of 'case 1: {' on the next line. With
// nl_after_case on and this at remove, the brace stays at the label and other statements move
// down.
Option<iarf_e> nl_case_colon_brace(
   "nl_case_colon_brace",
   "\n"
   "Add or remove newline between a case ':' and '{'.\n"
   "\n"
   "Overrides nl_after_case.\n",
   IARF_IGNORE);

Option<iarf_e> nl_before_throw(
   "nl_before_throw",
   "\n"
   "Add or remove newline between ')' and 'throw'.\n",
   IARF_IGNORE);

Option<iarf_e> nl_namespace_brace(
   "nl_namespace_brace",
   "\n"
   "Add or remove newline between 'namespace' and '{'.\n",
   IARF_IGNORE);

// General option of a ladder: declaration and definition each have an override. With this at add
// and nl_template_class_decl at remove, 'template<class T> class A;' stays on one line and a
// definition is split behind the '>'.
Option<iarf_e> nl_template_class(
   "nl_template_class",
   "\n"
   "Add or remove newline after 'template<...>' of a class.\n",
   IARF_IGNORE);

Option<iarf_e> nl_template_class_decl(
   "nl_template_class_decl",
   "\n"
   "Add or remove newline after 'template<...>' of a class declaration.\n"
   "\n"
   "Overrides nl_template_class.\n",
   IARF_IGNORE);

// Limited to full specialisations, whose parameter list is empty: 'template<> class A<int>;'.
// Unlike nl_template_class_decl, its help names no general option that it overrides.
Option<iarf_e> nl_template_class_decl_special(
   "nl_template_class_decl_special",
   "\n"
   "Add or remove newline after 'template<>' of a specialised class declaration.\n",
   IARF_IGNORE);

Option<iarf_e> nl_template_class_def(
   "nl_template_class_def",
   "\n"
   "Add or remove newline after 'template<...>' of a class definition.\n"
   "\n"
   "Overrides nl_template_class.\n",
   IARF_IGNORE);

Option<iarf_e> nl_template_class_def_special(
   "nl_template_class_def_special",
   "\n"
   "Add or remove newline after 'template<>' of a specialised class definition.\n",
   IARF_IGNORE);

Option<iarf_e> nl_template_func(
   "nl_template_func",
   "\n"
   "Add or remove newline after 'template<...>' of a function.\n",
   IARF_IGNORE);

Option<iarf_e> nl_template_func_decl(
   "nl_template_func_decl",
   "\n"
   "Add or remove newline after 'template<...>' of a function declaration.\n"
   "\n"
   "Overrides nl_template_func.\n",
   IARF_IGNORE);

Option<iarf_e> nl_template_func_decl_special(
   "nl_template_func_decl_special",
   "\n"
   "Add or remove newline after 'template<>' of a specialised function\n"
   "declaration.\n",
   IARF_IGNORE);

Option<iarf_e> nl_template_func_def(
   "nl_template_func_def",
   "\n"
   "Add or remove newline after 'template<...>' of a function definition.\n"
   "\n"
   "Overrides nl_template_func.\n",
   IARF_IGNORE);

Option<iarf_e> nl_template_func_def_special(
   "nl_template_func_def_special",
   "\n"
   "Add or remove newline after 'template<>' of a specialised function\n"
   "definition.\n",
   IARF_IGNORE);

Option<iarf_e> nl_template_var(
   "nl_template_var",
   "\n"
   "Add or remove newline after 'template<...>' of a variable.\n",
   IARF_IGNORE);

Option<iarf_e> nl_template_using(
   "nl_template_using",
   "\n"
   "Add or remove newline between 'template<...>' and 'using' of an alias.\n",
   IARF_IGNORE);

Option<iarf_e> nl_class_brace(
   "nl_class_brace",
   "\n"
   "Add or remove newline between 'class' and '{'.\n",
   IARF_IGNORE);

// The side of the comma is not stated here but in pos_class_comma, so the two have to be set as a
// pair: add here with a leading position there gives lines that begin with ','.
// nl_constr_init_args speaks of the side behind the comma directly.
Option<iarf_e> nl_class_init_args(
   "nl_class_init_args",
   "\n"
   "Add or remove newline at each ',' of a base class list (side by\n"
   "pos_class_comma).\n",
   IARF_IGNORE);

Option<iarf_e> nl_constr_init_args(
   "nl_constr_init_args",
   "\n"
   "Add or remove newline after each ',' of a constructor initialiser list.\n",
   IARF_IGNORE);

// Three places are handled at once, so with add 'enum E { A, B };' ends up with its braces away
// from the entries and one entry per line. nl_enum_leave_one_liners is the switch that keeps such
// an enum on one line.
Option<iarf_e> nl_enum_own_lines(
   "nl_enum_own_lines",
   "\n"
   "Add or remove newline before the first, after each ',' and after the last\n"
   "enum element.\n",
   IARF_IGNORE);

// For definitions; prototypes have nl_func_proto_type_name. With add, 'int f() { }' becomes 'int'
// and 'f()' on two lines, which makes the name the first word of its line.
Option<iarf_e> nl_func_type_name(
   "nl_func_type_name",
   "\n"
   "Add or remove newline between return type and name of a definition.\n",
   IARF_IGNORE);

Option<iarf_e> nl_func_type_name_class(
   "nl_func_type_name_class",
   "\n"
   "Add or remove newline as nl_func_type_name inside a class.\n"
   "\n"
   "If ignore, the general options decides in its place.\n",
   IARF_IGNORE);

// In 'void A::f()' the gap before '::' is this option and the gap behind it is nl_func_scope_name,
// while nl_func_type_name splits before 'A'.
Option<iarf_e> nl_func_class_scope(
   "nl_func_class_scope",
   "\n"
   "Add or remove newline between the class and '::' of an out-of-class member\n"
   "definition.\n",
   IARF_IGNORE);

Option<iarf_e> nl_func_scope_name(
   "nl_func_scope_name",
   "\n"
   "Add or remove newline between '::' and the function name.\n",
   IARF_IGNORE);

Option<iarf_e> nl_func_proto_type_name(
   "nl_func_proto_type_name",
   "\n"
   "Add or remove newline between return type and name of a prototype.\n",
   IARF_IGNORE);

// The name leaves out that it is for declarations: definitions are nl_func_def_paren and calls
// nl_func_call_paren. The same split runs through the following options, with 'decl' or 'def' in
// their names.
Option<iarf_e> nl_func_paren(
   "nl_func_paren",
   "\n"
   "Add or remove newline between name and '(' of a declaration.\n",
   IARF_IGNORE);

Option<iarf_e> nl_func_paren_empty(
   "nl_func_paren_empty",
   "\n"
   "Add or remove newline as nl_func_paren without parameters.\n",
   IARF_IGNORE);

Option<iarf_e> nl_func_def_paren(
   "nl_func_def_paren",
   "\n"
   "Add or remove newline between name and '(' of a definition.\n",
   IARF_IGNORE);

Option<iarf_e> nl_func_def_paren_empty(
   "nl_func_def_paren_empty",
   "\n"
   "Add or remove newline as nl_func_def_paren without parameters.\n",
   IARF_IGNORE);

Option<iarf_e> nl_func_call_paren(
   "nl_func_call_paren",
   "\n"
   "Add or remove newline between name and '(' of a call.\n",
   IARF_IGNORE);

Option<iarf_e> nl_func_call_paren_empty(
   "nl_func_call_paren_empty",
   "\n"
   "Add or remove newline as nl_func_call_paren without arguments.\n",
   IARF_IGNORE);

Option<iarf_e> nl_func_decl_start(
   "nl_func_decl_start",
   "\n"
   "Add or remove newline after '(' of a declaration.\n",
   IARF_IGNORE);

Option<iarf_e> nl_func_def_start(
   "nl_func_def_start",
   "\n"
   "Add or remove newline after '(' of a definition.\n",
   IARF_IGNORE);

// Lets a list with one parameter stay compact. With nl_func_decl_start at add and this at remove,
// 'void f(int a);' is left on one line while 'void g(int a, int b);' is opened after the '('.
Option<iarf_e> nl_func_decl_start_single(
   "nl_func_decl_start_single",
   "\n"
   "Add or remove newline as nl_func_decl_start with one parameter.\n",
   IARF_IGNORE);

Option<iarf_e> nl_func_def_start_single(
   "nl_func_def_start_single",
   "\n"
   "Add or remove newline as nl_func_def_start with one parameter.\n",
   IARF_IGNORE);

// A condition on the existing layout: only a list that already covers more than one line gets the
// newline. nl_func_decl_start by contrast applies to short lists too.
Option<bool> nl_func_decl_start_multi_line(
   "nl_func_decl_start_multi_line",
   "\n"
   "Whether to add a newline after '(' of a declaration spanning lines.\n",
   false);

Option<bool> nl_func_def_start_multi_line(
   "nl_func_def_start_multi_line",
   "\n"
   "Whether to add a newline after '(' of a definition spanning lines.\n",
   false);

// To place each parameter on its own line completely, three options are needed: nl_func_decl_start
// for the first, this one for those between and nl_func_decl_end for the ')'. Definitions and
// calls have the same three under their own names.
Option<iarf_e> nl_func_decl_args(
   "nl_func_decl_args",
   "\n"
   "Add or remove newline after each ',' of a declaration.\n",
   IARF_IGNORE);

Option<iarf_e> nl_func_def_args(
   "nl_func_def_args",
   "\n"
   "Add or remove newline after each ',' of a definition.\n",
   IARF_IGNORE);

Option<iarf_e> nl_func_call_args(
   "nl_func_call_args",
   "\n"
   "Add or remove newline after each ',' of a call.\n",
   IARF_IGNORE);

Option<bool> nl_func_decl_args_multi_line(
   "nl_func_decl_args_multi_line",
   "\n"
   "Whether to add a newline after each ',' of a declaration spanning lines.\n",
   false);

Option<bool> nl_func_def_args_multi_line(
   "nl_func_def_args_multi_line",
   "\n"
   "Whether to add a newline after each ',' of a definition spanning lines.\n",
   false);

Option<iarf_e> nl_func_decl_end(
   "nl_func_decl_end",
   "\n"
   "Add or remove newline before ')' of a declaration.\n",
   IARF_IGNORE);

Option<iarf_e> nl_func_def_end(
   "nl_func_def_end",
   "\n"
   "Add or remove newline before ')' of a definition.\n",
   IARF_IGNORE);

Option<iarf_e> nl_func_decl_end_single(
   "nl_func_decl_end_single",
   "\n"
   "Add or remove newline as nl_func_decl_end with one parameter.\n",
   IARF_IGNORE);

Option<iarf_e> nl_func_def_end_single(
   "nl_func_def_end_single",
   "\n"
   "Add or remove newline as nl_func_def_end with one parameter.\n",
   IARF_IGNORE);

Option<bool> nl_func_decl_end_multi_line(
   "nl_func_decl_end_multi_line",
   "\n"
   "Whether to add a newline before ')' of a declaration spanning lines.\n",
   false);

Option<bool> nl_func_def_end_multi_line(
   "nl_func_def_end_multi_line",
   "\n"
   "Whether to add a newline before ')' of a definition spanning lines.\n",
   false);

Option<iarf_e> nl_func_decl_empty(
   "nl_func_decl_empty",
   "\n"
   "Add or remove newline inside '()' of a declaration.\n",
   IARF_IGNORE);

Option<iarf_e> nl_func_def_empty(
   "nl_func_def_empty",
   "\n"
   "Add or remove newline inside '()' of a definition.\n",
   IARF_IGNORE);

Option<iarf_e> nl_func_call_empty(
   "nl_func_call_empty",
   "\n"
   "Add or remove newline inside '()' of a call.\n",
   IARF_IGNORE);

// Ranks above nl_func_call_start_multi_line. If this is remove and the other is true, a call that
// spans lines still keeps its first argument behind the '('.
Option<iarf_e> nl_func_call_start(
   "nl_func_call_start",
   "\n"
   "Add or remove newline after '(' of a call.\n"
   "\n"
   "Wins over the multi-line form.\n",
   IARF_IGNORE);

Option<iarf_e> nl_func_call_end(
   "nl_func_call_end",
   "\n"
   "Add or remove newline before ')' of a call.\n",
   IARF_IGNORE);

Option<bool> nl_func_call_start_multi_line(
   "nl_func_call_start_multi_line",
   "\n"
   "Whether to add a newline after '(' of a call spanning lines.\n",
   false);

Option<bool> nl_func_call_args_multi_line(
   "nl_func_call_args_multi_line",
   "\n"
   "Whether to add a newline after each ',' of a call spanning lines.\n",
   false);

Option<bool> nl_func_call_end_multi_line(
   "nl_func_call_end_multi_line",
   "\n"
   "Whether to add a newline before ')' of a call spanning lines.\n",
   false);

// Arguments that hold closures make a call span lines by their bodies alone. This switch settles
// whether the multi-line call options count such calls too.
Option<bool> nl_func_call_args_multi_line_ignore_closures(
   "nl_func_call_args_multi_line_ignore_closures",
   "\n"
   "Whether to apply the call newline options also with closure arguments.\n",
   false);

Option<bool> nl_template_start(
   "nl_template_start",
   "\n"
   "Whether to add a newline after '<' of a template parameter list.\n",
   false);

Option<bool> nl_template_args(
   "nl_template_args",
   "\n"
   "Whether to add a newline after each ',' of a template parameter list.\n",
   false);

Option<bool> nl_template_end(
   "nl_template_end",
   "\n"
   "Whether to add a newline before '>' of a template parameter list.\n",
   false);

Option<bool> nl_oc_msg_args(
   "nl_oc_msg_args",
   "\n"
   "(OC) Each message parameter on its own line.\n",
   false);

Option<iarf_e> nl_fdef_brace(
   "nl_fdef_brace",
   "\n"
   "Add or remove newline between a function signature and '{'.\n",
   IARF_IGNORE);

// Answers for signatures that end with ')'. A signature with something behind the parentheses,
// such as 'f() const', still follows nl_fdef_brace, so the two can place the brace differently.
Option<iarf_e> nl_fdef_brace_cond(
   "nl_fdef_brace_cond",
   "\n"
   "Add or remove newline as nl_fdef_brace when the signature ends with ')'.\n"
   "\n"
   "Overrides nl_fdef_brace.\n",
   IARF_IGNORE);

Option<iarf_e> nl_cpp_ldef_brace(
   "nl_cpp_ldef_brace",
   "\n"
   "Add or remove newline between a lambda signature and '{'.\n",
   IARF_IGNORE);

Option<iarf_e> nl_return_expr(
   "nl_return_expr",
   "\n"
   "Add or remove newline between 'return' and its expression.\n",
   IARF_IGNORE);

// The header 'for (a; b; c)' is exempt, because splitting there would break up one statement.
// Elsewhere 'a = 1; b = 2;' becomes two lines.
Option<bool> nl_after_semicolon(
   "nl_after_semicolon",
   "\n"
   "Whether to add a newline after ';' except in 'for' headers.\n",
   false);

Option<iarf_e> nl_paren_dbrace_open(
   "nl_paren_dbrace_open",
   "\n"
   "(Java) Add or remove newline between ')' and '{{' of a double-brace\n"
   "initialiser.\n",
   IARF_IGNORE);

Option<iarf_e> nl_type_brace_init_lst(
   "nl_type_brace_init_lst",
   "\n"
   "Add or remove newline after the type of a temporary's braced initialiser.\n",
   IARF_IGNORE);

Option<iarf_e> nl_type_brace_init_lst_open(
   "nl_type_brace_init_lst_open",
   "\n"
   "Add or remove newline after '{' of a temporary's braced initialiser.\n",
   IARF_IGNORE);

Option<iarf_e> nl_type_brace_init_lst_close(
   "nl_type_brace_init_lst_close",
   "\n"
   "Add or remove newline before '}' of a temporary's braced initialiser.\n",
   IARF_IGNORE);

Option<bool> nl_after_brace_open(
   "nl_after_brace_open",
   "\n"
   "Whether to add a newline after '{' and before its '}'.\n",
   false);

// Needs nl_after_brace_open. Off, '{ // note' keeps its comment beside the brace and the newline
// comes after the comment.
Option<bool> nl_after_brace_open_cmt(
   "nl_after_brace_open_cmt",
   "\n"
   "Whether to add a newline between '{' and a trailing '//' comment (needs\n"
   "nl_after_brace_open).\n",
   false);

// The virtual brace of 'if (a) b();' lies between ')' and 'b', so this puts the statement on a
// line of its own. An empty body, 'while (a);', is separate in nl_after_vbrace_open_empty.
Option<bool> nl_after_vbrace_open(
   "nl_after_vbrace_open",
   "\n"
   "Whether to add a newline after a virtual opening brace of a non-empty body.\n",
   false);

Option<bool> nl_after_vbrace_open_empty(
   "nl_after_vbrace_open_empty",
   "\n"
   "Whether to add a newline after a virtual opening brace of an empty body.\n",
   false);

Option<bool> nl_after_brace_close(
   "nl_after_brace_close",
   "\n"
   "Whether to add a newline after '}' unless a required ';' follows.\n",
   false);

Option<bool> nl_after_vbrace_close(
   "nl_after_vbrace_close",
   "\n"
   "Whether to add a newline after a virtual closing brace.\n",
   false);

// For 'struct { int a; } x;', where a newline would part the name from its type. At ignore
// nl_after_brace_close decides, so set remove here to keep '} x;' together when that switch is on.
Option<iarf_e> nl_brace_struct_var(
   "nl_brace_struct_var",
   "\n"
   "Add or remove newline between '}' and the declared name.\n"
   "\n"
   "If ignore, nl_after_brace_close decides in its place.\n",
   IARF_IGNORE);

// A newline inside a '#define' ends the macro unless a backslash stands before it, so rules that
// act there have to work with continued lines. The switch is off by default and leaves macro
// bodies out of the newline rules.
Option<bool> nl_define_macro(
   "nl_define_macro",
   "\n"
   "Whether to let newline rules act inside '#define'.\n",
   false);

Option<bool> nl_squeeze_paren_close(
   "nl_squeeze_paren_close",
   "\n"
   "Whether to add newlines between consecutive ')' follow the '(' lines.\n",
   false);

Option<bool> nl_squeeze_ifdef(
   "nl_squeeze_ifdef",
   "\n"
   "Whether to remove blank lines after '#if'/'#elif' and before\n"
   "'#elif'/'#endif' (not top level).\n",
   false);

// Extends nl_squeeze_ifdef, which by itself leaves out directives at the top level. Without that
// switch this one has nothing to extend.
Option<bool> nl_squeeze_ifdef_top_level(
   "nl_squeeze_ifdef_top_level",
   "\n"
   "Whether to let nl_squeeze_ifdef act on top-level '#if' blocks.\n",
   false);

// Here the values add and remove concern a blank line, not a line end as in nl_if_brace. A blank
// line is two newlines in a row, so the same value asks for one newline more than in the brace
// options.
Option<iarf_e> nl_before_if(
   "nl_before_if",
   "\n"
   "Add or remove blank line before 'if'.\n",
   IARF_IGNORE);

Option<iarf_e> nl_after_if(
   "nl_after_if",
   "\n"
   "Add or remove blank line after an 'if' statement (not before '}').\n",
   IARF_IGNORE);

Option<iarf_e> nl_before_for(
   "nl_before_for",
   "\n"
   "Add or remove blank line before 'for'.\n",
   IARF_IGNORE);

Option<iarf_e> nl_after_for(
   "nl_after_for",
   "\n"
   "Add or remove blank line after a 'for' statement.\n",
   IARF_IGNORE);

Option<iarf_e> nl_before_while(
   "nl_before_while",
   "\n"
   "Add or remove blank line before 'while'.\n",
   IARF_IGNORE);

Option<iarf_e> nl_after_while(
   "nl_after_while",
   "\n"
   "Add or remove blank line after a 'while' statement.\n",
   IARF_IGNORE);

Option<iarf_e> nl_before_switch(
   "nl_before_switch",
   "\n"
   "Add or remove blank line before 'switch'.\n",
   IARF_IGNORE);

Option<iarf_e> nl_after_switch(
   "nl_after_switch",
   "\n"
   "Add or remove blank line after a 'switch' statement.\n",
   IARF_IGNORE);

Option<iarf_e> nl_before_synchronized(
   "nl_before_synchronized",
   "\n"
   "Add or remove blank line before 'synchronized'.\n",
   IARF_IGNORE);

Option<iarf_e> nl_after_synchronized(
   "nl_after_synchronized",
   "\n"
   "Add or remove blank line after a 'synchronized' statement.\n",
   IARF_IGNORE);

Option<iarf_e> nl_before_do(
   "nl_before_do",
   "\n"
   "Add or remove blank line before 'do'.\n",
   IARF_IGNORE);

Option<iarf_e> nl_after_do(
   "nl_after_do",
   "\n"
   "Add or remove blank line after a do/while statement.\n",
   IARF_IGNORE);

Option<bool> nl_before_return(
   "nl_before_return",
   "\n"
   "Whether to add a blank line before 'return' unless after '{'.\n",
   false);

Option<bool> nl_after_return(
   "nl_after_return",
   "\n"
   "Whether to add a blank line after 'return' unless '}' follows.\n",
   false);

Option<iarf_e> nl_before_member(
   "nl_before_member",
   "\n"
   "Add or remove blank line before a member '.' or '->'.\n",
   IARF_IGNORE);

Option<iarf_e> nl_after_member(
   "nl_after_member",
   "\n"
   "(Java) Add or remove blank line after a member '.' or '->'.\n",
   IARF_IGNORE);

Option<bool> nl_ds_struct_enum_cmt(
   "nl_ds_struct_enum_cmt",
   "\n"
   "Whether to double-space commented entries of struct, union and enum.\n",
   false);

Option<bool> nl_ds_struct_enum_close_brace(
   "nl_ds_struct_enum_close_brace",
   "\n"
   "Whether to add a newline before '}' of struct, union and enum.\n",
   false);

// Sets whether there is a newline at the colon; pos_class_colon sets the side. Add here with a
// leading position puts ': public B' on the next line, where indent_before_class_colon can then
// move it.
Option<iarf_e> nl_class_colon(
   "nl_class_colon",
   "\n"
   "Add or remove newline before or after a class ':' (side by pos_class_colon).\n",
   IARF_IGNORE);

Option<iarf_e> nl_constr_colon(
   "nl_constr_colon",
   "\n"
   "Add or remove newline around a constructor initialiser ':'.\n",
   IARF_IGNORE);

Option<bool> nl_namespace_two_to_one_liner(
   "nl_namespace_two_to_one_liner",
   "\n"
   "Whether to join a two-line namespace into one line.\n",
   false);

// The create and split options are opposites: this joins 'if (a)' and 'b();' on one line, and
// nl_split_if_one_liner parts them again. For each keyword at most one of the two makes sense in a
// configuration.
Option<bool> nl_create_if_one_liner(
   "nl_create_if_one_liner",
   "\n"
   "Whether to join a simple unbraced 'if' with its statement.\n",
   false);

Option<bool> nl_create_for_one_liner(
   "nl_create_for_one_liner",
   "\n"
   "Whether to join a simple unbraced 'for' with its statement.\n",
   false);

Option<bool> nl_create_while_one_liner(
   "nl_create_while_one_liner",
   "\n"
   "Whether to join a simple unbraced 'while' with its statement.\n",
   false);

Option<bool> nl_create_func_def_one_liner(
   "nl_create_func_def_one_liner",
   "\n"
   "Whether to put a definition with a one-line body on one line.\n",
   false);

// The condition is the absence of a comma, that is at most one element: '{ 1 }' qualifies, '{ 1, 2
// }' does not. Longer lists keep the layout that the other brace options give them.
Option<bool> nl_create_list_one_liner(
   "nl_create_list_one_liner",
   "\n"
   "Whether to put a braced initialiser list that holds no comma on one line.\n",
   false);

Option<bool> nl_split_if_one_liner(
   "nl_split_if_one_liner",
   "\n"
   "Whether to split a one-line unbraced 'if' into two lines.\n",
   false);

Option<bool> nl_split_for_one_liner(
   "nl_split_for_one_liner",
   "\n"
   "Whether to split a one-line unbraced 'for' into two lines.\n",
   false);

Option<bool> nl_split_while_one_liner(
   "nl_split_while_one_liner",
   "\n"
   "Whether to split a one-line unbraced 'while' into two lines.\n",
   false);

Option<bool> donot_add_nl_before_cpp_comment(
   "donot_add_nl_before_cpp_comment",
   "\n"
   "No newline before a '//' comment in a call's argument list.\n",
   false);

// ---- Blank line options ----

BoundedOption<unsigned, 0, 16> nl_max(
   "nl_max",
   "\n"
   "The maximum number of consecutive newlines (3 = 2 blank lines).\n",
   0u);

// Counted in newlines like nl_max, so 2 allows one blank line inside a function. Set lower than
// nl_max it makes function bodies denser than the rest of the file.
BoundedOption<unsigned, 0, 16> nl_max_blank_in_func(
   "nl_max_blank_in_func",
   "\n"
   "Maximum consecutive newlines inside a function.\n",
   0u);

// Follows nl_collapse_empty_body, which takes precedence according to that option's help. In turn
// this one goes before the eat_blanks options, which would otherwise remove the lines that it asks
// for.
BoundedOption<unsigned, 0, 16> nl_inside_empty_func(
   "nl_inside_empty_func",
   "\n"
   "Newlines inside an empty function body.\n"
   "\n"
   "Overrides the eat_blanks options.\n",
   0u);

// The counts of this group are newlines and not blank lines: 1 is the line end alone, 2 leaves one
// blank line and 3 leaves two. Keep that in mind when comparing with a style guide that speaks of
// blank lines.
BoundedOption<unsigned, 0, 16> nl_before_func_body_proto(
   "nl_before_func_body_proto",
   "\n"
   "Newlines before a function prototype.\n",
   0u);

BoundedOption<unsigned, 0, 16> nl_before_func_body_def(
   "nl_before_func_body_def",
   "\n"
   "Newlines before a multi-line function definition.\n",
   0u);

BoundedOption<unsigned, 0, 16> nl_before_func_class_proto(
   "nl_before_func_class_proto",
   "\n"
   "Newlines before a constructor or destructor prototype.\n",
   0u);

BoundedOption<unsigned, 0, 16> nl_before_func_class_def(
   "nl_before_func_class_def",
   "\n"
   "Newlines before a constructor or destructor definition.\n",
   0u);

BoundedOption<unsigned, 0, 16> nl_after_func_proto(
   "nl_after_func_proto",
   "\n"
   "Newlines after a function prototype.\n",
   0u);

// A run of prototypes can stay dense and still be set off from what follows: nl_after_func_proto
// at 1 keeps them on successive lines, and 2 here leaves a blank line behind the last.
BoundedOption<unsigned, 0, 16> nl_after_func_proto_group(
   "nl_after_func_proto_group",
   "\n"
   "Newlines after the last of a run of prototypes.\n",
   0u);

BoundedOption<unsigned, 0, 16> nl_after_func_class_proto(
   "nl_after_func_class_proto",
   "\n"
   "Newlines after a constructor or destructor prototype.\n",
   0u);

BoundedOption<unsigned, 0, 16> nl_after_func_class_proto_group(
   "nl_after_func_class_proto_group",
   "\n"
   "Newlines after the last of a run of constructor/destructor prototypes.\n",
   0u);

// A switch among counts. It extends the prototype counts to one-line methods in a class, so groups
// of short accessors are treated like groups of declarations. Without nl_class_leave_one_liners
// the methods are not kept on one line.
Option<bool> nl_class_leave_one_liner_groups(
   "nl_class_leave_one_liner_groups",
   "\n"
   "Whether to treat one-line methods in a class like prototypes (needs\n"
   "nl_class_leave_one_liners).\n",
   false);

// General value of three. In a class nl_after_func_body_class goes before it, and for a one-line
// body nl_after_func_body_one_liner goes before both. With 3, 2 and 1 a free function gets two
// blank lines, a method one, and a one-liner none.
BoundedOption<unsigned, 0, 16> nl_after_func_body(
   "nl_after_func_body",
   "\n"
   "Newlines after '}' of a multi-line function body.\n",
   0u);

BoundedOption<unsigned, 0, 16> nl_after_func_body_class(
   "nl_after_func_body_class",
   "\n"
   "As nl_after_func_body inside a class.\n"
   "\n"
   "Overrides it.\n",
   0u);

BoundedOption<unsigned, 0, 16> nl_after_func_body_one_liner(
   "nl_after_func_body_one_liner",
   "\n"
   "Newlines after '}' of a one-line function body.\n"
   "\n"
   "Overrides both.\n",
   0u);

// The help of this entry counts blank lines, while its neighbours count newlines. A value of 1
// therefore asks for one blank line, which is 2 in the units of nl_var_def_blk_end.
BoundedOption<unsigned, 0, 16> nl_func_var_def_blk(
   "nl_func_var_def_blk",
   "\n"
   "Blank lines after the variable definitions at a function's top (0:\n"
   "unchanged).\n",
   0u);

BoundedOption<unsigned, 0, 16> nl_typedef_blk_start(
   "nl_typedef_blk_start",
   "\n"
   "Newlines before a block of typedefs (0: unchanged).\n",
   0u);

BoundedOption<unsigned, 0, 16> nl_typedef_blk_end(
   "nl_typedef_blk_end",
   "\n"
   "Newlines after a block of typedefs (0: unchanged).\n",
   0u);

// A maximum inside the block, whereas the start and end options set the distance to the code
// around it. With 2, typedefs may be separated by one blank line but not by two.
BoundedOption<unsigned, 0, 16> nl_typedef_blk_in(
   "nl_typedef_blk_in",
   "\n"
   "Maximum consecutive newlines inside a typedef block (0: unchanged).\n",
   0u);

BoundedOption<unsigned, 0, 16> nl_var_def_blk_start(
   "nl_var_def_blk_start",
   "\n"
   "Newlines before an inner block of variable definitions (0: unchanged).\n",
   0u);

BoundedOption<unsigned, 0, 16> nl_var_def_blk_end(
   "nl_var_def_blk_end",
   "\n"
   "Newlines after an inner block of variable definitions (0: unchanged).\n",
   0u);

BoundedOption<unsigned, 0, 16> nl_var_def_blk_in(
   "nl_var_def_blk_in",
   "\n"
   "Maximum consecutive newlines inside a variable definition block (0:\n"
   "unchanged).\n",
   0u);

// A minimum, unlike nl_max. If both are set, keep this one no larger than nl_max, since a gap
// cannot hold at least 3 and at most 2 newlines.
BoundedOption<unsigned, 0, 16> nl_before_block_comment(
   "nl_before_block_comment",
   "\n"
   "Minimum newlines before a multi-line comment.\n",
   0u);

BoundedOption<unsigned, 0, 16> nl_before_c_comment(
   "nl_before_c_comment",
   "\n"
   "Minimum newlines before a one-line C comment.\n",
   0u);

BoundedOption<unsigned, 0, 16> nl_before_cpp_comment(
   "nl_before_cpp_comment",
   "\n"
   "Minimum newlines before a '//' comment.\n",
   0u);

Option<bool> nl_after_multiline_comment(
   "nl_after_multiline_comment",
   "\n"
   "Whether to force a newline after a multi-line comment.\n",
   false);

Option<bool> nl_after_label_colon(
   "nl_after_label_colon",
   "\n"
   "Whether to force a newline after a label's ':'.\n",
   false);

BoundedOption<unsigned, 0, 16> nl_after_struct(
   "nl_after_struct",
   "\n"
   "Newlines after '}' or ';' of a struct, enum or union.\n",
   0u);

BoundedOption<unsigned, 0, 16> nl_before_class(
   "nl_before_class",
   "\n"
   "Newlines before a class definition.\n",
   0u);

BoundedOption<unsigned, 0, 16> nl_after_class(
   "nl_after_class",
   "\n"
   "Newlines after '}' or ';' of a class definition.\n",
   0u);

BoundedOption<unsigned, 0, 16> nl_before_namespace(
   "nl_before_namespace",
   "\n"
   "Newlines before a namespace.\n",
   0u);

// Its 0 does not mean that there are no newlines: it hands the decision to the two eat_blanks
// switches. Any other value goes before them, so 2 leaves a blank line behind '{' and before '}'
// even when they are on.
BoundedOption<unsigned, 0, 16> nl_inside_namespace(
   "nl_inside_namespace",
   "\n"
   "The number of newlines after '{' of a namespace. This also adds newlines\n"
   "before the matching '}'.\n"
   "\n"
   "0: Apply eat_blanks_after_open_brace or eat_blanks_before_close_brace if\n"
   "    applicable, otherwise no change.\n"
   "\n"
   "Overrides eat_blanks_after_open_brace and eat_blanks_before_close_brace.\n",
   0u);

BoundedOption<unsigned, 0, 16> nl_after_namespace(
   "nl_after_namespace",
   "\n"
   "Newlines after a namespace's '}'.\n",
   0u);

BoundedOption<unsigned, 0, 16> nl_before_access_spec(
   "nl_before_access_spec",
   "\n"
   "Newlines before an access specifier (also Qt 'signals:', 'slots:').\n",
   0u);

// Goes before the start counts for typedef and variable blocks, which would describe the same gap
// when 'public:' is followed by a definition. With 1 here and 2 in nl_var_def_blk_start, the
// member comes on the very next line.
BoundedOption<unsigned, 0, 16> nl_after_access_spec(
   "nl_after_access_spec",
   "\n"
   "Newlines after an access specifier.\n"
   "\n"
   "Overrides nl_typedef_blk_start and nl_var_def_blk_start.\n",
   0u);

BoundedOption<unsigned, 0, 16> nl_comment_func_def(
   "nl_comment_func_def",
   "\n"
   "Newlines between a function's comment and its definition.\n",
   0u);

BoundedOption<unsigned, 0, 16> nl_after_try_catch_finally(
   "nl_after_try_catch_finally",
   "\n"
   "Newlines after a try/catch/finally block not followed by '}'.\n",
   0u);

BoundedOption<unsigned, 0, 16> nl_around_cs_property(
   "nl_around_cs_property",
   "\n"
   "(C#) Newlines around a property, indexer or event.\n",
   0u);

BoundedOption<unsigned, 0, 16> nl_between_get_set(
   "nl_between_get_set",
   "\n"
   "(C#) Newlines between get/set/add/remove handlers.\n",
   0u);

Option<iarf_e> nl_property_brace(
   "nl_property_brace",
   "\n"
   "(C#) Add or remove newline between a property and '{'.\n",
   IARF_IGNORE);

// Works on one side only, with eat_blanks_before_close_brace for the other. Both give way to
// nl_inside_empty_func and, when it is not 0, to nl_inside_namespace.
Option<bool> eat_blanks_after_open_brace(
   "eat_blanks_after_open_brace",
   "\n"
   "Whether to remove blank lines after '{'.\n",
   false);

Option<bool> eat_blanks_before_close_brace(
   "eat_blanks_before_close_brace",
   "\n"
   "Whether to remove blank lines before '}'.\n",
   false);

// The step from 0 to 2 is large: 1 takes away newlines that no option handles, 2 discards the
// layout of the source altogether. Preprocessor lines are left out in either case, as a directive
// ends with its line.
BoundedOption<unsigned, 0, 2> nl_remove_extra_newlines(
   "nl_remove_extra_newlines",
   "\n"
   "How aggressively to remove extra newlines not in preprocessor.\n"
   "\n"
   "0: No change (default)\n"
   "1: Remove most newlines not handled by other config\n"
   "2: Remove all newlines and reformat completely by config\n",
   0u);

Option<iarf_e> nl_after_annotation(
   "nl_after_annotation",
   "\n"
   "(Java) Add or remove newline after an annotation at a line start.\n",
   IARF_IGNORE);

Option<iarf_e> nl_between_annotation(
   "nl_between_annotation",
   "\n"
   "(Java) Add or remove newline between two annotations.\n",
   IARF_IGNORE);

// The four counts from here on apply only if an '#ifdef' encloses the whole file, as an include
// guard does. Conditional blocks in the middle of a file do not fall under them.
BoundedOption<unsigned, 0, 16> nl_before_whole_file_ifdef(
   "nl_before_whole_file_ifdef",
   "\n"
   "Newlines before a whole-file '#ifdef'.\n",
   0u);

BoundedOption<unsigned, 0, 16> nl_after_whole_file_ifdef(
   "nl_after_whole_file_ifdef",
   "\n"
   "Newlines after a whole-file '#ifdef'.\n",
   0u);

BoundedOption<unsigned, 0, 16> nl_before_whole_file_endif(
   "nl_before_whole_file_endif",
   "\n"
   "Newlines before a whole-file '#endif'.\n",
   0u);

BoundedOption<unsigned, 0, 16> nl_after_whole_file_endif(
   "nl_after_whole_file_endif",
   "\n"
   "Newlines after a whole-file '#endif'.\n",
   0u);

// ---- Positioning options ----

Option<token_pos_e> pos_arith(
   "pos_arith",
   "\n"
   "The position of arithmetic operators at a line break.\n",
   TP_IGNORE);

// Position values are bit sets: lead is 4, trail 8, break 1 and force 2. Lead with break is thus 5
// and trail with force 10, and a test for the lead bit holds for 4, 5 and 6 alike. The default
// ignore, 0, has no bit set.
Option<token_pos_e> pos_assign(
   "pos_assign",
   "\n"
   "The position of assignments at a line break (not '=' before '{').\n",
   TP_IGNORE);

Option<token_pos_e> pos_bool(
   "pos_bool",
   "\n"
   "The position of Boolean operators at a line break.\n",
   TP_IGNORE);

// Lead moves an operator to the start of the next line and trail keeps it at the end of the
// current one: 'a' followed by '< b', or 'a <' followed by 'b'. The default ignore leaves each
// break as the author of the source made it.
Option<token_pos_e> pos_compare(
   "pos_compare",
   "\n"
   "The position of comparison operators at a line break.\n",
   TP_IGNORE);

Option<token_pos_e> pos_conditional(
   "pos_conditional",
   "\n"
   "The position of '?' and ':' of a conditional at a line break.\n",
   TP_IGNORE);

Option<token_pos_e> pos_comma(
   "pos_comma",
   "\n"
   "The position of commas at a line break.\n",
   TP_IGNORE);

// Split from pos_comma because enum entries often stand one to a line. Together with
// nl_enum_own_lines it decides whether those lines start or end with the comma.
Option<token_pos_e> pos_enum_comma(
   "pos_enum_comma",
   "\n"
   "The position of commas between enum entries.\n",
   TP_IGNORE);

// Also gives nl_class_init_args its side, so a value other than ignore matters even when the list
// does not span lines yet.
Option<token_pos_e> pos_class_comma(
   "pos_class_comma",
   "\n"
   "The position of commas of a base class list spanning lines.\n",
   TP_IGNORE);

Option<token_pos_e> pos_constr_comma(
   "pos_constr_comma",
   "\n"
   "The position of commas of a constructor initialiser list.\n",
   TP_IGNORE);

// The value is read for two purposes: the place of the colon and, by the help of nl_class_colon,
// the side on which that option puts its newline.
Option<token_pos_e> pos_class_colon(
   "pos_class_colon",
   "\n"
   "The position of the class ':' before the base class list.\n",
   TP_IGNORE);

Option<token_pos_e> pos_constr_colon(
   "pos_constr_colon",
   "\n"
   "The position of the constructor initialiser ':'.\n",
   TP_IGNORE);

Option<token_pos_e> pos_shift(
   "pos_shift",
   "\n"
   "The position of shift operators at a line break.\n",
   TP_IGNORE);

// ---- Line splitting options ----

BoundedOption<unsigned, 0, 10000> code_width(
   "code_width",
   "\n"
   "Try to keep lines within this many columns (0: off).\n",
   0u);

Option<bool> ls_for_split_full(
   "ls_for_split_full",
   "\n"
   "Whether to split a long 'for' at every ';'.\n",
   false);

// Matters only when code_width is not 0, because without a width no line is too long. A call that
// exceeds it gets a break at each comma, not just at the last one that fits.
Option<bool> ls_func_split_full(
   "ls_func_split_full",
   "\n"
   "Whether to split a long prototype or call at every ','.\n",
   false);

// The opposite aim to ls_func_split_full: lines are filled up to code_width before they break. If
// both are on, this one wins, so 'f(a, b, c)' breaks once near the limit and not at each comma.
Option<bool> ls_code_width(
   "ls_code_width",
   "\n"
   "Whether to split as close to code_width as possible.\n"
   "\n"
   "Wins over ls_func_split_full.\n",
   false);

// ---- Code alignment options (not left column spaces/tabs) ----

Option<bool> align_keep_tabs(
   "align_keep_tabs",
   "\n"
   "Whether to keep tabs that do not indent.\n",
   false);

// Concerns alignment inside lines, while indent_with_tabs deals with the left edge. The two are
// independent, so leading spaces and aligning tabs can be combined.
Option<bool> align_with_tabs(
   "align_with_tabs",
   "\n"
   "Whether to align with tabs.\n",
   false);

Option<bool> align_on_tabstop(
   "align_on_tabstop",
   "\n"
   "Whether to move aligned columns out to the next tab stop.\n",
   false);

Option<bool> align_number_right(
   "align_number_right",
   "\n"
   "Whether to right-align numbers.\n",
   false);

Option<bool> align_keep_extra_space(
   "align_keep_extra_space",
   "\n"
   "Whether to keep blanks that alignment does not need.\n",
   false);

Option<bool> align_func_params(
   "align_func_params",
   "\n"
   "Whether to align the variable definitions of prototypes and functions.\n",
   false);

// The first of a span, threshold and gap trio, a pattern that repeats for variables, class
// members, structs and prototypes. The span switches the alignment on, the threshold limits how
// far items may differ, and the gap sets the distance; with the span at 0 the other two have
// nothing to act on.
BoundedOption<unsigned, 0, 16> align_func_params_span(
   "align_func_params_span",
   "\n"
   "Span for aligning parameters on their names (0: off).\n",
   0u);

// Signed, so that one number can hold two kinds of limit: 20 is a relative threshold, -20 an
// absolute one of 20, and 0 no limit at all. The bounds -1000 and 5000 apply to the other
// thresholds of this group too.
BoundedOption<int, -1000, 5000> align_func_params_thresh(
   "align_func_params_thresh",
   "\n"
   "Threshold for aligning parameters (negative absolute; 0 none).\n",
   0);

BoundedOption<unsigned, 0, 16> align_func_params_gap(
   "align_func_params_gap",
   "\n"
   "Gap for aligning parameters.\n",
   0u);

BoundedOption<unsigned, 0, 16> align_constr_value_span(
   "align_constr_value_span",
   "\n"
   "Span for aligning constructor values (0: off).\n",
   0u);

BoundedOption<int, -1000, 5000> align_constr_value_thresh(
   "align_constr_value_thresh",
   "\n"
   "Threshold for aligning constructor values (negative absolute; 0 none).\n",
   0);

BoundedOption<unsigned, 0, 16> align_constr_value_gap(
   "align_constr_value_gap",
   "\n"
   "Gap for aligning constructor values.\n",
   0u);

Option<bool> align_same_func_call_params(
   "align_same_func_call_params",
   "\n"
   "Whether to align arguments of aligned one-line calls of the same function.\n",
   false);

BoundedOption<unsigned, 0, 5000> align_same_func_call_params_span(
   "align_same_func_call_params_span",
   "\n"
   "Span for aligning those call arguments (0: off).\n",
   0u);

BoundedOption<int, -1000, 5000> align_same_func_call_params_thresh(
   "align_same_func_call_params_thresh",
   "\n"
   "Threshold for aligning those call arguments (negative absolute; 0 none).\n",
   0);

// Local and similar variables are meant here; class members have align_var_class_span and struct
// or union members align_var_struct_span. Turning on one of the three leaves the other two off.
BoundedOption<unsigned, 0, 5000> align_var_def_span(
   "align_var_def_span",
   "\n"
   "Span for aligning variable definitions (0: off).\n",
   0u);

// The columns in the help show the point. With 0 the names line up and the star stays at the type;
// with 1 the stars line up as the start of the name; with 2 the names line up and the star hangs
// in front of them.
BoundedOption<unsigned, 0, 2> align_var_def_star_style(
   "align_var_def_star_style",
   "\n"
   "How to consider (or treat) the '*' in the alignment of variable definitions.\n"
   "\n"
   "0: Part of the type     'void *   foo;' (default)\n"
   "1: Part of the variable 'void     *foo;'\n"
   "2: Dangling             'void    *foo;'\n"
   "Dangling: the '*' will not be taken into account when aligning.\n",
   0u);

BoundedOption<unsigned, 0, 2> align_var_def_amp_style(
   "align_var_def_amp_style",
   "\n"
   "'&' in variable alignment: 0 with the type, 1 with the name, 2 dangling.\n",
   0u);

BoundedOption<int, -1000, 5000> align_var_def_thresh(
   "align_var_def_thresh",
   "\n"
   "Threshold for aligning variable definitions (negative absolute; 0 none).\n",
   0);

BoundedOption<unsigned, 0, 16> align_var_def_gap(
   "align_var_def_gap",
   "\n"
   "Gap for aligning variable definitions.\n",
   0u);

Option<bool> align_var_def_colon(
   "align_var_def_colon",
   "\n"
   "Whether to align the ':' of bit fields.\n",
   false);

BoundedOption<unsigned, 0, 16> align_var_def_colon_gap(
   "align_var_def_colon_gap",
   "\n"
   "Gap for aligning bit-field colons.\n",
   0u);

Option<bool> align_var_def_attribute(
   "align_var_def_attribute",
   "\n"
   "Whether to align attributes that follow a variable name.\n",
   false);

Option<bool> align_var_def_inline(
   "align_var_def_inline",
   "\n"
   "Whether to align variable definitions of inline struct, enum and union\n"
   "types.\n",
   false);

// Affects '=' in statements and definitions. Enumerators use align_enum_equ_span and the modifiers
// of prototypes align_assign_func_proto_span, so each can be aligned without the others.
BoundedOption<unsigned, 0, 5000> align_assign_span(
   "align_assign_span",
   "\n"
   "Span for aligning '=' of assignments (0: off).\n",
   0u);

BoundedOption<unsigned, 0, 5000> align_assign_func_proto_span(
   "align_assign_func_proto_span",
   "\n"
   "Span for aligning '=' of prototype modifiers (0: off).\n",
   0u);

BoundedOption<int, -1000, 5000> align_assign_thresh(
   "align_assign_thresh",
   "\n"
   "Threshold for aligning '=' (negative absolute; 0 none).\n",
   0);

// Pure or defaulted functions, 'virtual void f() = 0;', are far longer than most assignments.
// Value 1 aligns them among themselves and 2 not at all, which keeps them from pulling ordinary
// assignments to the right.
BoundedOption<unsigned, 0, 2> align_assign_decl_func(
   "align_assign_decl_func",
   "\n"
   "'= 0'/'= default' of declarations: 0 with others, 1 apart, 2 not aligned.\n",
   0u);

BoundedOption<unsigned, 0, 5000> align_enum_equ_span(
   "align_enum_equ_span",
   "\n"
   "Span for aligning '=' in enums (0: off).\n",
   0u);

BoundedOption<int, -1000, 5000> align_enum_equ_thresh(
   "align_enum_equ_thresh",
   "\n"
   "Threshold for aligning '=' in enums (negative absolute; 0 none).\n",
   0);

BoundedOption<unsigned, 0, 5000> align_var_class_span(
   "align_var_class_span",
   "\n"
   "Span for aligning class member definitions (0: off).\n",
   0u);

BoundedOption<int, -1000, 5000> align_var_class_thresh(
   "align_var_class_thresh",
   "\n"
   "Threshold for aligning class members (negative absolute; 0 none).\n",
   0);

BoundedOption<unsigned, 0, 16> align_var_class_gap(
   "align_var_class_gap",
   "\n"
   "Gap for aligning class members.\n",
   0u);

BoundedOption<unsigned, 0, 5000> align_var_struct_span(
   "align_var_struct_span",
   "\n"
   "Span for aligning struct and union members (0: off).\n",
   0u);

BoundedOption<int, -1000, 5000> align_var_struct_thresh(
   "align_var_struct_thresh",
   "\n"
   "Threshold for aligning struct and union members (negative absolute; 0 none).\n",
   0);

BoundedOption<unsigned, 0, 16> align_var_struct_gap(
   "align_var_struct_gap",
   "\n"
   "Gap for aligning struct and union members.\n",
   0u);

BoundedOption<unsigned, 0, 5000> align_struct_init_span(
   "align_struct_init_span",
   "\n"
   "Span for aligning struct initialiser values (0: off).\n",
   0u);

// Its range ends at 16, whereas the spans for variables and assignments go up to 5000. A value
// copied from one of those can thus lie outside the range of this option.
BoundedOption<unsigned, 0, 16> align_typedef_span(
   "align_typedef_span",
   "\n"
   "Span for aligning one-line typedefs (0: off).\n",
   0u);

BoundedOption<unsigned, 0, 16> align_typedef_gap(
   "align_typedef_gap",
   "\n"
   "Minimum blanks between a typedef's type and its new name.\n",
   0u);

// In 'typedef int (*cb)(int);' the new name lies inside parentheses. Value 1 takes the '(' as the
// point to align with other typedefs and 2 the name 'cb' itself; 0 keeps function typedefs in a
// column of their own.
BoundedOption<unsigned, 0, 2> align_typedef_func(
   "align_typedef_func",
   "\n"
   "Function typedefs: 0 apart; 1 align '(' with types; 2 align names.\n",
   0u);

BoundedOption<unsigned, 0, 2> align_typedef_star_style(
   "align_typedef_star_style",
   "\n"
   "'*' in typedef alignment: 0 with the type, 1 with the name, 2 dangling.\n",
   0u);

BoundedOption<unsigned, 0, 2> align_typedef_amp_style(
   "align_typedef_amp_style",
   "\n"
   "'&' in typedef alignment: 0 with the type, 1 with the name, 2 dangling.\n",
   0u);

BoundedOption<unsigned, 0, 5000> align_right_cmt_span(
   "align_right_cmt_span",
   "\n"
   "Span for aligning trailing comments (0: off).\n",
   0u);

// Guards comments that sit close to the code. With 3, a trailing comment one blank behind the code
// is left out of the alignment; with 0 the gap plays no part.
BoundedOption<unsigned, 0, 16> align_right_cmt_gap(
   "align_right_cmt_gap",
   "\n"
   "Minimum gap before a trailing comment to align it (0: no effect).\n",
   0u);

Option<bool> align_right_cmt_mix(
   "align_right_cmt_mix",
   "\n"
   "Whether to align trailing comments after '}' and '#endif' with the others.\n",
   false);

Option<bool> align_right_cmt_same_level(
   "align_right_cmt_same_level",
   "\n"
   "Whether to align only trailing comments of the same brace level.\n",
   false);

// A lowest column, so longer code still pushes the comments further right. With 40, comments
// behind short lines start at 40, and a group whose code ends at 50 has to stand beyond that.
BoundedOption<unsigned, 0, 200> align_right_cmt_at_col(
   "align_right_cmt_at_col",
   "\n"
   "Lowest column for aligned trailing comments (0: ignore).\n",
   0u);

BoundedOption<unsigned, 0, 5000> align_func_proto_span(
   "align_func_proto_span",
   "\n"
   "Span for aligning function prototypes (0: off).\n",
   0u);

BoundedOption<int, -1000, 5000> align_func_proto_thresh(
   "align_func_proto_thresh",
   "\n"
   "Threshold for aligning prototypes (negative absolute; 0 none).\n",
   0);

BoundedOption<unsigned, 0, 16> align_func_proto_gap(
   "align_func_proto_gap",
   "\n"
   "Minimum gap between return type and function name.\n",
   0u);

Option<bool> align_on_operator(
   "align_on_operator",
   "\n"
   "Whether to align prototypes on the 'operator' keyword.\n",
   false);

// Lets one column serve both kinds of line. The span, threshold and gap then come from the
// align_var_def options, and align_func_proto_span does not decide for such a mix.
Option<bool> align_mix_var_proto(
   "align_mix_var_proto",
   "\n"
   "Whether to align prototypes with variable definitions, using the\n"
   "align_var_def options.\n",
   false);

Option<bool> align_single_line_func(
   "align_single_line_func",
   "\n"
   "Whether to align one-line functions with prototypes (align_func_proto_span).\n",
   false);

// Last step of a chain: align_func_proto_span turns the alignment on, align_single_line_func
// includes one-line functions and this one lines up their '{'. align_single_line_brace_gap sets
// the distance for it.
Option<bool> align_single_line_brace(
   "align_single_line_brace",
   "\n"
   "Whether to align the '{' of one-line functions (needs\n"
   "align_single_line_func).\n",
   false);

BoundedOption<unsigned, 0, 16> align_single_line_brace_gap(
   "align_single_line_brace_gap",
   "\n"
   "Gap for align_single_line_brace.\n",
   0u);

BoundedOption<unsigned, 0, 5000> align_oc_msg_spec_span(
   "align_oc_msg_spec_span",
   "\n"
   "(OC) Span for aligning message specifications (0: off).\n",
   0u);

Option<bool> align_nl_cont(
   "align_nl_cont",
   "\n"
   "Whether to align backslash-newlines of continued macros.\n",
   false);

Option<bool> align_pp_define_together(
   "align_pp_define_together",
   "\n"
   "Whether to align function-like and object-like macros together.\n",
   false);

// Measured in lines between blocks, so two groups of '#define' with a short gap can share a
// column. align_pp_define_together extends the alignment over macros with and without parameters.
BoundedOption<unsigned, 0, 5000> align_pp_define_span(
   "align_pp_define_span",
   "\n"
   "Span for aligning '#define' bodies, in lines between blocks (0: off).\n",
   0u);

BoundedOption<unsigned, 0, 16> align_pp_define_gap(
   "align_pp_define_gap",
   "\n"
   "Minimum blanks between a define's name and its value.\n",
   0u);

// On by default, which suits stream output: in 'cout << a' continued on a new line, the second
// '<<' comes to stand under the first. The related indent_shift chooses an indent instead of
// alignment.
Option<bool> align_left_shift(
   "align_left_shift",
   "\n"
   "Whether to align lines starting with '<<' under the previous '<<'.\n",
   true);

Option<bool> align_eigen_comma_init(
   "align_eigen_comma_init",
   "\n"
   "Whether to align comma lists following '<<' (matrix initialisation).\n",
   false);

Option<bool> align_asm_colon(
   "align_asm_colon",
   "\n"
   "Whether to align the text after the colons of 'asm volatile ()'.\n",
   false);

BoundedOption<unsigned, 0, 5000> align_oc_msg_colon_span(
   "align_oc_msg_colon_span",
   "\n"
   "(OC) Span for aligning message call arguments on ':' (0: off).\n",
   0u);

Option<bool> align_oc_msg_colon_first(
   "align_oc_msg_colon_first",
   "\n"
   "(OC) Whether to always align with the first argument, even if short.\n",
   false);

Option<bool> align_oc_decl_colon(
   "align_oc_decl_colon",
   "\n"
   "(OC) Whether to align the parameters of a method declaration on ':'.\n",
   false);

Option<bool> align_oc_msg_colon_xcode_like(
   "align_oc_msg_colon_xcode_like",
   "\n"
   "(OC) Skip aligning when the first ':' is not on the next line.\n",
   false);

// ---- Comment modification options ----

BoundedOption<unsigned, 0, 256> cmt_width(
   "cmt_width",
   "\n"
   "Try to wrap comments at this column.\n",
   0u);

// Value 1 is the strictest, not the middle: comments are left exactly as they are, so even
// cmt_width no longer wraps them. Value 0 still wraps, and 2 also joins short lines, by the rules
// of cmt_reflow_fold_regex_file.
BoundedOption<unsigned, 0, 2> cmt_reflow_mode(
   "cmt_reflow_mode",
   "\n"
   "How to reflow comments.\n"
   "\n"
   "0: No reflowing (apart from the line wrapping due to cmt_width) (default)\n"
   "1: No touching at all\n"
   "2: Full reflow (enable cmt_indent_multi for indent with line wrapping due to cmt_width)\n",
   0u);

// By the built-in pairs, 'first,' before 'second' is joined through pair 0: the comma closes one
// line and a word character opens the next. 'Done.' before 'Then' is joined through pair 1.
// 'Done.' before 'then' matches neither, because pair 0 does not accept the full stop and pair 1
// wants a capital.
Option<std::string> cmt_reflow_fold_regex_file(
   "cmt_reflow_fold_regex_file",
   "\n"
   "The file that holds the regular expressions which decide, during full\n"
   "reflow (cmt_reflow_mode = 2), whether a comment line is joined with the\n"
   "line that follows it. Each definition is a line of the form\n"
   "\n"
   "  end_of_prev_line_regex[INDEX] = \"PATTERN\"\n"
   "  beg_of_next_line_regex[INDEX] = \"PATTERN\"\n"
   "\n"
   "with blanks allowed between the parts; the pattern runs from the first to\n"
   "the last double quote of the line. The two definitions of one INDEX form a\n"
   "pair: a line that ends with a match of its end_of_prev_line_regex is joined\n"
   "with a next line that begins with a match of its beg_of_next_line_regex.\n"
   "Every other text of the file is ignored; a later definition of the same\n"
   "index and side replaces an earlier one.\n"
   "\n"
   "When no file is named, two built-in pairs are used:\n"
   "\n"
   "  end_of_prev_line_regex[0] = \"[\\w,\\]\\)]$\"\n"
   "  beg_of_next_line_regex[0] = \"^[\\w,\\[\\(]\"\n"
   "  end_of_prev_line_regex[1] = \"\\.$\"\n"
   "  beg_of_next_line_regex[1] = \"^[A-Z]\"\n",
   "");

Option<bool> cmt_reflow_indent_to_paragraph_start(
   "cmt_reflow_indent_to_paragraph_start",
   "\n"
   "Whether to indent wrapped lines to the paragraph start during full reflow.\n",
   false);

Option<bool> cmt_convert_tab_to_spaces(
   "cmt_convert_tab_to_spaces",
   "\n"
   "Whether to turn all tabs inside comments into spaces.\n",
   false);

// On by default, and the condition for much of this group: with it off, multi-line comments are
// exempt from the width, from keyword substitution and from leading stars. The help of
// cmt_reflow_mode names it as a companion of full reflow.
Option<bool> cmt_indent_multi(
   "cmt_indent_multi",
   "\n"
   "Whether to apply width, keyword substitution and leads to multi-line\n"
   "comments.\n",
   true);

Option<bool> cmt_align_doxygen_javadoc_tags(
   "cmt_align_doxygen_javadoc_tags",
   "\n"
   "Whether to align javadoc tags, parameter names and descriptions in groups.\n",
   false);

BoundedOption<unsigned, 0, 16> cmt_sp_before_doxygen_javadoc_tags(
   "cmt_sp_before_doxygen_javadoc_tags",
   "\n"
   "Spaces between the star and a javadoc tag.\n",
   1u);

Option<bool> cmt_c_group(
   "cmt_c_group",
   "\n"
   "Whether to group C comments that form a block.\n",
   false);

Option<bool> cmt_c_nl_start(
   "cmt_c_nl_start",
   "\n"
   "Whether to add an empty '/*' on the first line of a grouped C comment.\n",
   false);

Option<bool> cmt_c_nl_end(
   "cmt_c_nl_end",
   "\n"
   "Whether to add a newline before the closing '*/' of a grouped C comment.\n",
   false);

Option<bool> cmt_cpp_to_c(
   "cmt_cpp_to_c",
   "\n"
   "Whether to turn '//' comments into C comments.\n",
   false);

// Builds on cmt_cpp_to_c. With that alone, three '//' lines turn into three separate C comments;
// with both they become a single one, whose ends cmt_cpp_nl_start and cmt_cpp_nl_end shape.
Option<bool> cmt_cpp_group(
   "cmt_cpp_group",
   "\n"
   "Whether to group '//' comments that form a block (needs cmt_cpp_to_c).\n",
   false);

Option<bool> cmt_cpp_nl_start(
   "cmt_cpp_nl_start",
   "\n"
   "Whether to add an empty '/*' on the first line of a converted group.\n",
   false);

Option<bool> cmt_cpp_nl_end(
   "cmt_cpp_nl_end",
   "\n"
   "Whether to add a newline before the closing '*/' of a converted group.\n",
   false);

Option<bool> cmt_star_cont(
   "cmt_star_cont",
   "\n"
   "Whether to put a star on continuation lines of a comment.\n",
   false);

// This count comes before the star and cmt_sp_after_star_cont behind it. With 1 and 2 a
// continuation line begins with one blank, the star and two blanks.
BoundedOption<unsigned, 0, 16> cmt_sp_before_star_cont(
   "cmt_sp_before_star_cont",
   "\n"
   "Spaces at the start of comment continuation lines.\n",
   0u);

BoundedOption<unsigned, 0, 16> cmt_sp_after_star_cont(
   "cmt_sp_after_star_cont",
   "\n"
   "Spaces after the star of comment continuation lines.\n",
   0u);

// On by default. cmt_multi_first_len_minimum limits it: with its default 4, a first line of 3
// characters is too short for the comparison to count, which keeps a plain opener from being taken
// for a matching frame.
Option<bool> cmt_multi_check_last(
   "cmt_multi_check_last",
   "\n"
   "Star-led comments: drop leading spaces when first and last lines match.\n",
   true);

BoundedOption<unsigned, 1, 20> cmt_multi_first_len_minimum(
   "cmt_multi_first_len_minimum",
   "\n"
   "Minimum first-line length for that rule.\n",
   4u);

// The header is skipped if a comment already opens the file, so a second run over its own output
// does not add it again. cmt_insert_file_footer applies the same test at the other end.
Option<std::string> cmt_insert_file_header(
   "cmt_insert_file_header",
   "\n"
   "File whose text is inserted at the start unless a comment is there.\n",
   "");

Option<std::string> cmt_insert_file_footer(
   "cmt_insert_file_footer",
   "\n"
   "File whose text is appended unless the file ends with a comment.\n",
   "");

// The name of a file is held, not the text. Which functions get it depends on three switches
// further down: those behind a directive, those defined in a class, and constructors and
// destructors.
Option<std::string> cmt_insert_func_header(
   "cmt_insert_func_header",
   "\n"
   "File whose text is inserted before uncommented function definitions.\n",
   "");

Option<std::string> cmt_insert_class_header(
   "cmt_insert_class_header",
   "\n"
   "File whose text is inserted before uncommented classes.\n",
   "");

Option<std::string> cmt_insert_oc_msg_header(
   "cmt_insert_oc_msg_header",
   "\n"
   "File whose text is inserted before uncommented Objective-C message specs.\n",
   "");

Option<bool> cmt_insert_before_preproc(
   "cmt_insert_before_preproc",
   "\n"
   "Whether to insert header comments also when a directive precedes the\n"
   "function.\n",
   false);

// True by default, in contrast to cmt_insert_before_ctor_dtor and cmt_insert_before_preproc. With
// cmt_insert_func_header set, methods defined in a class get the header unless this is turned off.
Option<bool> cmt_insert_before_inlines(
   "cmt_insert_before_inlines",
   "\n"
   "Whether to insert function headers also for functions defined in a class.\n",
   true);

Option<bool> cmt_insert_before_ctor_dtor(
   "cmt_insert_before_ctor_dtor",
   "\n"
   "Whether to insert function headers also for constructors and destructors.\n",
   false);

// ---- Code modifying options (non-whitespace) ----

Option<iarf_e> mod_full_brace_do(
   "mod_full_brace_do",
   "\n"
   "Add or remove braces around a single-statement 'do' body.\n",
   IARF_IGNORE);

Option<iarf_e> mod_full_brace_for(
   "mod_full_brace_for",
   "\n"
   "Add or remove braces around a single-statement 'for' body.\n",
   IARF_IGNORE);

Option<iarf_e> mod_full_brace_function(
   "mod_full_brace_function",
   "\n"
   "(Pawn) Add or remove braces around a one-statement function body.\n",
   IARF_IGNORE);

// The exception for 'else' guards the meaning. In 'if (a) { if (b) x(); } else y();' the braces
// tie the 'else' to the outer 'if'; without them it would belong to the inner one.
Option<iarf_e> mod_full_brace_if(
   "mod_full_brace_if",
   "\n"
   "Add or remove braces around a single-statement 'if' body (kept when it holds\n"
   "'else').\n",
   IARF_IGNORE);

// Treats the chain as a unit. If one branch of 'if (a) b(); else { c(); d(); }' needs braces, the
// others get them as well; if none does, none has them.
Option<bool> mod_full_brace_if_chain(
   "mod_full_brace_if_chain",
   "\n"
   "Braces on all blocks of an if/else chain or none.\n"
   "\n"
   "Overrides mod_full_brace_if.\n",
   false);

Option<bool> mod_full_brace_if_chain_only(
   "mod_full_brace_if_chain_only",
   "\n"
   "Whether to add braces to every block of an if/else chain.\n",
   false);

Option<iarf_e> mod_full_brace_while(
   "mod_full_brace_while",
   "\n"
   "Add or remove braces around a single-statement 'while' body.\n",
   IARF_IGNORE);

Option<iarf_e> mod_full_brace_using(
   "mod_full_brace_using",
   "\n"
   "Add or remove braces around a single-statement 'using ()' body.\n",
   IARF_IGNORE);

// A protection by length: with 2, a single statement that extends over more newlines keeps its
// braces although mod_full_brace_if or a sibling is at remove.
BoundedOption<unsigned, 0, 5000> mod_full_brace_nl(
   "mod_full_brace_nl",
   "\n"
   "Keep braces around statements spanning this many newlines.\n",
   0u);

// Concerns removal only, so it does not add braces. It speaks of the condition and the block
// spanning lines, and the two lists in the help tell which brace options heed it; 'do' and
// function bodies are not among them.
Option<bool> mod_full_brace_nl_block_rem_mlcond(
   "mod_full_brace_nl_block_rem_mlcond",
   "\n"
   "Whether to prevent removal of braces from 'if'/'for'/'while'/etc. blocks\n"
   "which span multiple lines.\n"
   "\n"
   "Affects:\n"
   "  mod_full_brace_for\n"
   "  mod_full_brace_if\n"
   "  mod_full_brace_if_chain\n"
   "  mod_full_brace_if_chain_only\n"
   "  mod_full_brace_while\n"
   "  mod_full_brace_using\n"
   "\n"
   "Does not affect:\n"
   "  mod_full_brace_do\n"
   "  mod_full_brace_function\n",
   false);

Option<iarf_e> mod_paren_on_return(
   "mod_paren_on_return",
   "\n"
   "Add or remove parentheses around a 'return' expression.\n",
   IARF_IGNORE);

Option<bool> mod_pawn_semicolon(
   "mod_pawn_semicolon",
   "\n"
   "(Pawn) Whether to turn optional semicolons into real ones.\n",
   false);

// Turns 'if (a == b && c)' into 'if ((a == b) && c)'. The added parentheses follow the existing
// precedence, in which '==' binds tighter than '&&', so the value stays the same.
Option<bool> mod_full_paren_if_bool(
   "mod_full_paren_if_bool",
   "\n"
   "Whether to parenthesize the operands of Boolean expressions in 'if' and\n"
   "'while'.\n",
   false);

Option<bool> mod_remove_extra_semicolon(
   "mod_remove_extra_semicolon",
   "\n"
   "Whether to remove superfluous semicolons.\n",
   false);

// The first of six length limits for comments that are written behind a closing brace or
// directive. With 50, a function of 60 lines gets the comment and one of 40 does not; the upper
// bound is 255.
BoundedOption<unsigned, 0, 255> mod_add_long_function_closebrace_comment(
   "mod_add_long_function_closebrace_comment",
   "\n"
   "Comment after a function's '}' when longer than this many lines.\n",
   0u);

BoundedOption<unsigned, 0, 255> mod_add_long_namespace_closebrace_comment(
   "mod_add_long_namespace_closebrace_comment",
   "\n"
   "Comment after a namespace's '}' when longer than this.\n",
   0u);

BoundedOption<unsigned, 0, 255> mod_add_long_class_closebrace_comment(
   "mod_add_long_class_closebrace_comment",
   "\n"
   "Comment after a class's '}' when longer than this.\n",
   0u);

BoundedOption<unsigned, 0, 255> mod_add_long_switch_closebrace_comment(
   "mod_add_long_switch_closebrace_comment",
   "\n"
   "Comment after a switch's '}' when longer than this.\n",
   0u);

BoundedOption<unsigned, 0, 255> mod_add_long_ifdef_endif_comment(
   "mod_add_long_ifdef_endif_comment",
   "\n"
   "Comment after '#endif' when the block is longer than this.\n",
   0u);

BoundedOption<unsigned, 0, 255> mod_add_long_ifdef_else_comment(
   "mod_add_long_ifdef_else_comment",
   "\n"
   "Comment after '#else' when the block is longer than this.\n",
   0u);

// Serves the sort options that follow. Compared case-sensitively in ASCII, 'Zeta.h' comes before
// 'alpha.h', as capitals have the lower codes; otherwise 'alpha.h' is first.
Option<bool> mod_sort_case_sensitive(
   "mod_sort_case_sensitive",
   "\n"
   "Whether to compare case-sensitively when sorting.\n",
   false);

Option<bool> mod_sort_import(
   "mod_sort_import",
   "\n"
   "Whether to sort runs of one-line 'import' statements.\n",
   false);

Option<bool> mod_sort_using(
   "mod_sort_using",
   "\n"
   "(C#) Whether to sort runs of one-line 'using' statements.\n",
   false);

// The order of includes can carry meaning, for instance if one header relies on a macro from
// another. The sort stays within a run of lines, so a line of another kind between two includes
// keeps their halves apart.
Option<bool> mod_sort_include(
   "mod_sort_include",
   "\n"
   "Whether to sort runs of one-line '#include' and '#import' lines.\n",
   false);

Option<bool> mod_sort_incl_import_prioritize_filename(
   "mod_sort_incl_import_prioritize_filename",
   "\n"
   "Whether to give priority to includes that name a file without its extension.\n",
   false);

Option<bool> mod_sort_incl_import_prioritize_extensionless(
   "mod_sort_incl_import_prioritize_extensionless",
   "\n"
   "Whether to give priority to includes without an extension.\n",
   false);

Option<bool> mod_sort_incl_import_prioritize_angle_over_quotes(
   "mod_sort_incl_import_prioritize_angle_over_quotes",
   "\n"
   "Whether to sort angle-bracket includes before quoted ones.\n",
   false);

Option<bool> mod_sort_incl_import_ignore_extension(
   "mod_sort_incl_import_ignore_extension",
   "\n"
   "Whether to ignore the extension when comparing includes.\n",
   false);

Option<bool> mod_sort_incl_import_grouping_enabled(
   "mod_sort_incl_import_grouping_enabled",
   "\n"
   "Whether to group includes while sorting.\n",
   false);

Option<bool> mod_move_case_break(
   "mod_move_case_break",
   "\n"
   "Whether to move a 'break' after a braced case inside its braces.\n",
   false);

// Removal has a condition because a declaration in a case body needs its own scope: without the
// braces a later label could jump past the initialisation, which C++ rejects.
Option<iarf_e> mod_case_brace(
   "mod_case_brace",
   "\n"
   "Add or remove braces around a case body (removed only without declarations).\n",
   IARF_IGNORE);

Option<bool> mod_remove_empty_return(
   "mod_remove_empty_return",
   "\n"
   "Whether to remove a final 'return;' of a void function.\n",
   false);

Option<iarf_e> mod_enum_last_comma(
   "mod_enum_last_comma",
   "\n"
   "Add or remove comma after the last enumerator.\n",
   IARF_IGNORE);

// Master switch for the seven weights below, which have no effect while it is false. Since all of
// them start at 0, turning it on without setting weights gives no attribute a rank over another.
Option<bool> mod_sort_oc_properties(
   "mod_sort_oc_properties",
   "\n"
   "(OC) Reorder property attributes by the weights below.\n",
   false);

// The weights are plain int options without bounds, so negative values fit as well. Only their
// relation counts, as for instance 2 against 1; two equal weights express no preference.
Option<int> mod_sort_oc_property_class_weight(
   "mod_sort_oc_property_class_weight",
   "\n"
   "(OC) Weight of a class attribute.\n",
   0);

Option<int> mod_sort_oc_property_thread_safe_weight(
   "mod_sort_oc_property_thread_safe_weight",
   "\n"
   "(OC) Weight of 'atomic'/'nonatomic'.\n",
   0);

Option<int> mod_sort_oc_property_readwrite_weight(
   "mod_sort_oc_property_readwrite_weight",
   "\n"
   "(OC) Weight of 'readwrite'.\n",
   0);

Option<int> mod_sort_oc_property_reference_weight(
   "mod_sort_oc_property_reference_weight",
   "\n"
   "(OC) Weight of 'retain', 'copy', 'assign', 'weak', 'strong'.\n",
   0);

Option<int> mod_sort_oc_property_getter_weight(
   "mod_sort_oc_property_getter_weight",
   "\n"
   "(OC) Weight of 'getter='.\n",
   0);

Option<int> mod_sort_oc_property_setter_weight(
   "mod_sort_oc_property_setter_weight",
   "\n"
   "(OC) Weight of 'setter='.\n",
   0);

Option<int> mod_sort_oc_property_nullability_weight(
   "mod_sort_oc_property_nullability_weight",
   "\n"
   "(OC) Weight of the nullability attributes.\n",
   0);

// ---- Preprocessor options ----

Option<iarf_e> pp_indent(
   "pp_indent",
   "\n"
   "Add or remove indentation of directives inside '#if' blocks at file level.\n",
   IARF_IGNORE);

Option<bool> pp_indent_at_level(
   "pp_indent_at_level",
   "\n"
   "Whether to indent '#if'/'#else'/'#endif' at the brace level, else from\n"
   "column 1.\n",
   false);

// The default 1 differs from pp_space_count, which starts at 0. With pp_indent at add, a directive
// two '#if' levels deep is moved by two columns.
BoundedOption<unsigned, 0, 16> pp_indent_count(
   "pp_indent_count",
   "\n"
   "Columns per '#if' nesting level for directive indentation.\n",
   1u);

// Two ways to show nesting: pp_indent moves the '#' itself, this puts the blanks behind it, as in
// '#  define' at level 2 with pp_space_count 1. The '#' then stays in its column, which some old
// preprocessors required to be the first.
Option<iarf_e> pp_space(
   "pp_space",
   "\n"
   "Add or remove blanks after '#' by '#if' nesting level.\n",
   IARF_IGNORE);

BoundedOption<unsigned, 0, 16> pp_space_count(
   "pp_space_count",
   "\n"
   "Blanks per level added by pp_space.\n",
   0u);

BoundedOption<int, -16, 16> pp_indent_region(
   "pp_indent_region",
   "\n"
   "Indent of '#region'/'#endregion' and '#pragma region' (negative: less).\n",
   0);

Option<bool> pp_region_indent_code(
   "pp_region_indent_code",
   "\n"
   "Whether to indent the code between '#region' and '#endregion'.\n",
   false);

// Read only together with pp_indent_at_level, and only for '#if' blocks that are not at file
// level. 0 takes the step from output_tab_size, and a positive value is a column.
BoundedOption<int, -16, 16> pp_indent_if(
   "pp_indent_if",
   "\n"
   "With pp_indent_at_level, non-file-level '#if' indent: 0 by output_tab_size,\n"
   "above 0 column.\n",
   0);

Option<bool> pp_if_indent_code(
   "pp_if_indent_code",
   "\n"
   "Whether to indent the code between '#if', '#else' and '#endif'.\n",
   false);

Option<bool> pp_define_at_level(
   "pp_define_at_level",
   "\n"
   "Whether to indent '#define' at the brace level, else from column 1.\n",
   false);

Option<bool> pp_ignore_define_body(
   "pp_ignore_define_body",
   "\n"
   "Whether to leave '#define' bodies unformatted.\n",
   false);

// The four switches from here on start at true. They are exemptions for code directly inside an
// '#if': set one to false to keep, for example, function definitions there unindented while
// pp_if_indent_code indents the rest.
Option<bool> pp_indent_case(
   "pp_indent_case",
   "\n"
   "Whether to indent case statements directly inside '#if' blocks.\n",
   true);

Option<bool> pp_indent_func_def(
   "pp_indent_func_def",
   "\n"
   "Whether to indent function definitions directly inside '#if' blocks.\n",
   true);

Option<bool> pp_indent_extern(
   "pp_indent_extern",
   "\n"
   "Whether to indent 'extern \"C\"' blocks directly inside '#if' blocks.\n",
   true);

Option<bool> pp_indent_brace(
   "pp_indent_brace",
   "\n"
   "Whether to indent braces directly inside '#if' blocks.\n",
   true);

// ---- Sort includes options ----

Option<std::string> include_category_0(
   "include_category_0",
   "\n"
   "Regular expression of include category 0 (priority 0).\n",
   "");

// The number in the name is also the priority, so a header is placed by the category whose pattern
// it meets. A backslash in such a pattern is needed before a full stop, as in '\.h$', because a
// bare one matches any character.
Option<std::string> include_category_1(
   "include_category_1",
   "\n"
   "Regular expression of include category 1 (priority 1).\n",
   "");

Option<std::string> include_category_2(
   "include_category_2",
   "\n"
   "Regular expression of include category 2 (priority 2).\n",
   "");

// ---- Use or Do not Use options ----

Option<bool> use_indent_func_call_param(
   "use_indent_func_call_param",
   "\n"
   "Whether to let indent_func_call_param take effect.\n",
   true);

// The help of indent_func_call_param does not mention this second condition. Setting this to false
// switches that option off without deleting its line from the configuration.
Option<bool> use_indent_continue_only_once(
   "use_indent_continue_only_once",
   "\n"
   "Whether to apply indent_continue once per statement, not at each level.\n",
   false);

// For a statement with two nested '(' and indent_continue 4, the continuation moves by 8 if each
// level counts and by 4 with this on. A negative indent_continue does not grow with depth in the
// first place.
Option<bool> indent_cpp_lambda_only_once(
   "indent_cpp_lambda_only_once",
   "\n"
   "Whether to apply a lambda's indentation once, not at '=' and '{' both.\n",
   false);

// Settles a conflict at one gap: in 'f(vector<int>)' the place between '>' and ')' is both behind
// an angle and inside a function parenthesis. On, the angle option decides; off, sp_inside_fparen
// does.
Option<bool> use_sp_after_angle_always(
   "use_sp_after_angle_always",
   "\n"
   "Whether to let sp_after_angle win over sp_inside_fparen.\n",
   false);

Option<bool> use_options_overriding_for_qt_macros(
   "use_options_overriding_for_qt_macros",
   "\n"
   "Whether to use special spacing inside Qt SIGNAL/SLOT macros.\n",
   true);

Option<bool> use_form_feed_no_more_as_whitespace_character(
   "use_form_feed_no_more_as_whitespace_character",
   "\n"
   "Whether to do not count form feed as white space.\n",
   false);

// ---- Warn levels - 1: error, 2: warning (default), 3: note ----

BoundedOption<unsigned, 1, 3> warn_level_tabs_found_in_verbatim_string_literals(
   "warn_level_tabs_found_in_verbatim_string_literals",
   "\n"
   "(C#) Severity of the tab-in-verbatim-string warning: 1 error, 2 warning, 3\n"
   "note.\n",
   2u);

// Unbounded int, like the two entries after it. The three are registered under the heading for
// warn levels although they are debugging aids, so their place in the written configuration is
// there.
Option<int> debug_max_number_of_loops(
   "debug_max_number_of_loops",
   "\n"
   "End the process when the change counter exceeds this (0: no limit).\n",
   0);

Option<int> debug_line_number_to_protocol(
   "debug_line_number_to_protocol",
   "\n"
   "Input line whose chunks are traced (0: none).\n",
   0);

// In seconds, with 0 for no alarm. It limits the time, while debug_max_number_of_loops limits the
// number of changes; a run that hangs without changing anything can be ended only by the time
// limit.
Option<int> debug_timeout(
   "debug_timeout",
   "\n"
   "Seconds after which an alarm ends the process (0: none).\n",
   0);

// Alone among the debug entries it is bounded, with 960 as the highest value. It shortens what
// logs show and speaks of nothing that reaches the formatted output.
BoundedOption<unsigned, 0, 960> debug_truncate(
   "debug_truncate",
   "\n"
   "Characters of long texts shown in logs (0: no truncation).\n",
   0u);

} // namespace options


// Passes the address of the option objects to register_option, group by group in the order of
// their definitions. Adding an option takes two edits, the definition above and a call here at the
// matching place. The objects have static storage, so the addresses stay valid as long as the
// program runs, but their constructors must have run first: do not call this from a static
// initialiser in another source file.
void register_options()
{
   // The catalogue is registered once, whoever asks first (start-up, the
   // script binding, a test).
   static bool registered = false;

   // A repeated call ends here without touching the registry, so no option is entered twice. The
   // flag is an ordinary bool, not an atomic, so the first call has to be complete before other
   // threads may call.
   if (registered)
   {
      return;
   }
   // Set before the first registration and not after the last, so a nested call made from within
   // registration returns at once instead of starting over. It also means that a call that is left
   // early by an exception is not repeated: a later call finds the flag set.
   registered = true;

   using namespace options;

   // register_option is given nothing but the option, so the group follows from the position: an
   // option belongs to the group begun last. Each begin_option_group call has to stand before the
   // first option of its group. The titles start and end with a newline, as the descriptions do.
   begin_option_group("\nGeneral options\n");
   // The calls rely on one register_option accepting options of different value types: this is a
   // line end, the next one a bounded number, later ones are booleans and strings. The order of
   // the calls must not be changed lightly, since it shows in the written configuration and in the
   // export.
   register_option(&newlines);
   register_option(&input_tab_size);
   register_option(&output_tab_size);
   register_option(&string_escape_char);
   register_option(&string_escape_char2);
   register_option(&string_replace_tab_chars);
   register_option(&tok_split_gte);
   register_option(&disable_processing_nl_cont);
   register_option(&disable_processing_cmt);
   register_option(&enable_processing_cmt);
   register_option(&enable_digraphs);
   register_option(&processing_cmt_as_regex);
   register_option(&utf8_bom);
   register_option(&utf8_byte);
   register_option(&utf8_force);

   // From here the group changes for the calls that follow; an option placed above this line would
   // still count as a general one.
   begin_option_group("\nSpacing options\n");
   register_option(&sp_arith);
   register_option(&sp_arith_additive);
   register_option(&sp_assign);
   register_option(&sp_cpp_lambda_assign);
   register_option(&sp_cpp_lambda_square_paren);
   register_option(&sp_cpp_lambda_square_brace);
   register_option(&sp_cpp_lambda_argument_list);
   register_option(&sp_cpp_lambda_paren_brace);
   register_option(&sp_cpp_lambda_fparen);
   register_option(&sp_assign_default);
   register_option(&sp_before_assign);
   register_option(&sp_after_assign);
   register_option(&sp_enum_paren);
   register_option(&sp_enum_assign);
   register_option(&sp_enum_before_assign);
   register_option(&sp_enum_after_assign);
   register_option(&sp_enum_colon);
   register_option(&sp_pp_concat);
   register_option(&sp_pp_stringify);
   register_option(&sp_before_pp_stringify);
   register_option(&sp_bool);
   register_option(&sp_compare);
   register_option(&sp_inside_paren);
   register_option(&sp_paren_paren);
   register_option(&sp_cparen_oparen);
   register_option(&sp_balance_nested_parens);
   register_option(&sp_paren_brace);
   register_option(&sp_brace_brace);
   register_option(&sp_before_ptr_star);
   register_option(&sp_before_unnamed_ptr_star);
   register_option(&sp_between_ptr_star);
   register_option(&sp_after_ptr_star);
   register_option(&sp_after_ptr_block_caret);
   register_option(&sp_after_ptr_star_qualifier);
   register_option(&sp_after_ptr_star_func);
   register_option(&sp_ptr_star_paren);
   register_option(&sp_before_ptr_star_func);
   register_option(&sp_before_byref);
   register_option(&sp_before_unnamed_byref);
   register_option(&sp_after_byref);
   register_option(&sp_after_byref_func);
   register_option(&sp_before_byref_func);
   register_option(&sp_after_type);
   register_option(&sp_after_decltype);
   register_option(&sp_before_template_paren);
   register_option(&sp_template_angle);
   register_option(&sp_before_angle);
   register_option(&sp_inside_angle);
   register_option(&sp_inside_angle_empty);
   register_option(&sp_angle_colon);
   register_option(&sp_after_angle);
   register_option(&sp_angle_paren);
   register_option(&sp_angle_paren_empty);
   register_option(&sp_angle_word);
   register_option(&sp_angle_shift);
   // Registered right behind sp_angle_shift, the option it gates, so the two appear together in a
   // written configuration. The same care applies to other pairs where one entry only makes sense
   // beside another.
   register_option(&sp_permit_cpp11_shift);
   register_option(&sp_before_sparen);
   register_option(&sp_inside_sparen);
   register_option(&sp_inside_sparen_open);
   register_option(&sp_inside_sparen_close);
   register_option(&sp_after_sparen);
   register_option(&sp_sparen_brace);
   register_option(&sp_do_brace_open);
   register_option(&sp_brace_close_while);
   register_option(&sp_while_paren_open);
   register_option(&sp_invariant_paren);
   register_option(&sp_after_invariant_paren);
   register_option(&sp_special_semi);
   register_option(&sp_before_semi);
   register_option(&sp_before_semi_for);
   register_option(&sp_before_semi_for_empty);
   register_option(&sp_after_semi);
   register_option(&sp_after_semi_for);
   register_option(&sp_after_semi_for_empty);
   register_option(&sp_before_square);
   register_option(&sp_before_vardef_square);
   register_option(&sp_before_square_asm_block);
   register_option(&sp_before_squares);
   register_option(&sp_cpp_before_struct_binding);
   register_option(&sp_inside_square);
   register_option(&sp_inside_square_empty);
   register_option(&sp_inside_square_oc_array);
   register_option(&sp_after_comma);
   register_option(&sp_before_comma);
   register_option(&sp_after_mdatype_commas);
   register_option(&sp_before_mdatype_commas);
   register_option(&sp_between_mdatype_commas);
   register_option(&sp_paren_comma);
   register_option(&sp_before_ellipsis);
   register_option(&sp_type_ellipsis);
   register_option(&sp_type_question);
   register_option(&sp_paren_ellipsis);
   register_option(&sp_paren_qualifier);
   register_option(&sp_paren_noexcept);
   register_option(&sp_after_class_colon);
   register_option(&sp_before_class_colon);
   register_option(&sp_after_constr_colon);
   register_option(&sp_before_constr_colon);
   register_option(&sp_before_case_colon);
   register_option(&sp_after_operator);
   register_option(&sp_after_operator_sym);
   register_option(&sp_after_operator_sym_empty);
   register_option(&sp_after_cast);
   register_option(&sp_inside_paren_cast);
   register_option(&sp_cpp_cast_paren);
   register_option(&sp_sizeof_paren);
   register_option(&sp_sizeof_ellipsis);
   register_option(&sp_sizeof_ellipsis_paren);
   register_option(&sp_decltype_paren);
   register_option(&sp_after_tag);
   register_option(&sp_inside_braces_enum);
   register_option(&sp_inside_braces_struct);
   register_option(&sp_inside_braces_oc_dict);
   register_option(&sp_after_type_brace_init_lst_open);
   register_option(&sp_before_type_brace_init_lst_close);
   register_option(&sp_inside_type_brace_init_lst);
   register_option(&sp_inside_braces);
   register_option(&sp_inside_braces_empty);
   register_option(&sp_trailing_return);
   register_option(&sp_type_func);
   register_option(&sp_type_brace_init_lst);
   register_option(&sp_func_proto_paren);
   register_option(&sp_func_proto_paren_empty);
   register_option(&sp_func_type_paren);
   register_option(&sp_func_def_paren);
   register_option(&sp_func_def_paren_empty);
   register_option(&sp_inside_fparens);
   register_option(&sp_inside_fparen);
   register_option(&sp_inside_tparen);
   register_option(&sp_after_tparen_close);
   register_option(&sp_square_fparen);
   register_option(&sp_fparen_brace);
   register_option(&sp_fparen_brace_initializer);
   register_option(&sp_fparen_dbrace);
   register_option(&sp_func_call_paren);
   register_option(&sp_func_call_paren_empty);
   register_option(&sp_func_call_user_paren);
   register_option(&sp_func_call_user_inside_fparen);
   register_option(&sp_func_call_user_paren_paren);
   register_option(&sp_func_class_paren);
   register_option(&sp_func_class_paren_empty);
   register_option(&sp_return_paren);
   register_option(&sp_return_brace);
   register_option(&sp_attribute_paren);
   register_option(&sp_defined_paren);
   register_option(&sp_throw_paren);
   register_option(&sp_after_throw);
   register_option(&sp_catch_paren);
   register_option(&sp_oc_catch_paren);
   register_option(&sp_before_oc_proto_list);
   register_option(&sp_oc_classname_paren);
   register_option(&sp_version_paren);
   register_option(&sp_scope_paren);
   register_option(&sp_super_paren);
   register_option(&sp_this_paren);
   register_option(&sp_macro);
   register_option(&sp_macro_func);
   register_option(&sp_else_brace);
   register_option(&sp_brace_else);
   register_option(&sp_brace_typedef);
   register_option(&sp_catch_brace);
   register_option(&sp_oc_catch_brace);
   register_option(&sp_brace_catch);
   register_option(&sp_oc_brace_catch);
   register_option(&sp_finally_brace);
   register_option(&sp_brace_finally);
   register_option(&sp_try_brace);
   register_option(&sp_getset_brace);
   register_option(&sp_word_brace_init_lst);
   register_option(&sp_word_brace_ns);
   register_option(&sp_before_dc);
   register_option(&sp_after_dc);
   register_option(&sp_d_array_colon);
   register_option(&sp_not);
   register_option(&sp_inv);
   register_option(&sp_addr);
   register_option(&sp_member);
   register_option(&sp_deref);
   register_option(&sp_sign);
   register_option(&sp_incdec);
   register_option(&sp_before_nl_cont);
   register_option(&sp_after_oc_scope);
   register_option(&sp_after_oc_colon);
   register_option(&sp_before_oc_colon);
   register_option(&sp_after_oc_dict_colon);
   register_option(&sp_before_oc_dict_colon);
   register_option(&sp_after_send_oc_colon);
   register_option(&sp_before_send_oc_colon);
   register_option(&sp_after_oc_type);
   register_option(&sp_after_oc_return_type);
   register_option(&sp_after_oc_at_sel);
   register_option(&sp_after_oc_at_sel_parens);
   register_option(&sp_inside_oc_at_sel_parens);
   register_option(&sp_before_oc_block_caret);
   register_option(&sp_after_oc_block_caret);
   register_option(&sp_after_oc_msg_receiver);
   register_option(&sp_after_oc_property);
   register_option(&sp_after_oc_synchronized);
   register_option(&sp_cond_colon);
   register_option(&sp_cond_colon_before);
   register_option(&sp_cond_colon_after);
   register_option(&sp_cond_question);
   register_option(&sp_cond_question_before);
   register_option(&sp_cond_question_after);
   register_option(&sp_cond_ternary_short);
   register_option(&sp_case_label);
   register_option(&sp_range);
   register_option(&sp_after_for_colon);
   register_option(&sp_before_for_colon);
   register_option(&sp_extern_paren);
   register_option(&sp_cmt_cpp_start);
   register_option(&sp_cmt_cpp_region);
   register_option(&sp_cmt_cpp_doxygen);
   register_option(&sp_cmt_cpp_qttr);
   register_option(&sp_endif_cmt);
   register_option(&sp_after_new);
   register_option(&sp_between_new_paren);
   register_option(&sp_after_newop_paren);
   register_option(&sp_inside_newop_paren);
   register_option(&sp_inside_newop_paren_open);
   register_option(&sp_inside_newop_paren_close);
   register_option(&sp_before_tr_emb_cmt);
   // A number among the add and remove values: registration does not depend on the type of the
   // neighbours, only on the order.
   register_option(&sp_num_before_tr_emb_cmt);
   register_option(&sp_annotation_paren);
   register_option(&sp_skip_vbrace_tokens);
   register_option(&sp_after_noexcept);
   register_option(&sp_vala_after_translation);
   register_option(&force_tab_after_define);

   // Closes the spacing group by opening the next. The options whose names begin with 'indent_'
   // are mostly here, but not entirely: indent_cpp_lambda_only_once is registered further down,
   // among the use options.
   begin_option_group("\nIndenting options\n");
   register_option(&indent_columns);
   register_option(&indent_continue);
   register_option(&indent_continue_class_head);
   register_option(&indent_single_newlines);
   register_option(&indent_param);
   register_option(&indent_with_tabs);
   register_option(&indent_cmt_with_tabs);
   register_option(&indent_align_string);
   register_option(&indent_xml_string);
   register_option(&indent_brace);
   register_option(&indent_braces);
   register_option(&indent_braces_no_func);
   register_option(&indent_braces_no_class);
   register_option(&indent_braces_no_struct);
   register_option(&indent_brace_parent);
   register_option(&indent_paren_open_brace);
   register_option(&indent_cs_delegate_brace);
   register_option(&indent_cs_delegate_body);
   register_option(&indent_namespace);
   register_option(&indent_namespace_single_indent);
   register_option(&indent_namespace_level);
   register_option(&indent_namespace_limit);
   register_option(&indent_extern);
   register_option(&indent_class);
   register_option(&indent_before_class_colon);
   register_option(&indent_class_colon);
   register_option(&indent_class_on_colon);
   register_option(&indent_constr_colon);
   register_option(&indent_ctor_init_leading);
   register_option(&indent_ctor_init);
   register_option(&indent_else_if);
   register_option(&indent_var_def_blk);
   register_option(&indent_var_def_cont);
   register_option(&indent_shift);
   register_option(&indent_func_def_force_col1);
   register_option(&indent_func_call_param);
   register_option(&indent_func_def_param);
   register_option(&indent_func_def_param_paren_pos_threshold);
   register_option(&indent_func_proto_param);
   register_option(&indent_func_class_param);
   register_option(&indent_func_ctor_var_param);
   register_option(&indent_template_param);
   register_option(&indent_func_param_double);
   register_option(&indent_func_const);
   register_option(&indent_func_throw);
   register_option(&indent_macro_brace);
   register_option(&indent_member);
   register_option(&indent_member_single);
   register_option(&indent_sing_line_comments);
   register_option(&indent_sparen_extra);
   register_option(&indent_relative_single_line_comments);
   register_option(&indent_switch_case);
   register_option(&indent_case_brace);
   register_option(&indent_switch_break_with_case);
   register_option(&indent_switch_pp);
   register_option(&indent_case_shift);
   register_option(&indent_col1_comment);
   register_option(&indent_col1_multi_string_literal);
   register_option(&indent_label);
   register_option(&indent_access_spec);
   register_option(&indent_access_spec_body);
   register_option(&indent_paren_nl);
   register_option(&indent_paren_close);
   register_option(&indent_paren_after_func_def);
   register_option(&indent_paren_after_func_decl);
   register_option(&indent_paren_after_func_call);
   register_option(&indent_comma_brace);
   register_option(&indent_comma_paren);
   register_option(&indent_bool_paren);
   register_option(&indent_semicolon_for_paren);
   register_option(&indent_first_bool_expr);
   register_option(&indent_first_for_expr);
   register_option(&indent_square_nl);
   register_option(&indent_preserve_sql);
   register_option(&indent_align_assign);
   register_option(&indent_off_after_assign);
   register_option(&indent_align_paren);
   register_option(&indent_oc_inside_msg_sel);
   register_option(&indent_oc_block);
   register_option(&indent_oc_block_msg);
   register_option(&indent_oc_msg_colon);
   register_option(&indent_oc_msg_prioritize_first_colon);
   register_option(&indent_oc_block_msg_xcode_style);
   register_option(&indent_oc_block_msg_from_keyword);
   register_option(&indent_oc_block_msg_from_colon);
   register_option(&indent_oc_block_msg_from_caret);
   register_option(&indent_oc_block_msg_from_brace);
   register_option(&indent_min_vbrace_open);
   register_option(&indent_vbrace_open_on_tabstop);
   register_option(&indent_token_after_brace);
   register_option(&indent_cpp_lambda_body);
   register_option(&indent_compound_literal_return);
   register_option(&indent_using_block);
   register_option(&indent_ternary_operator);
   register_option(&indent_inside_ternary_operator);
   register_option(&indent_off_after_return);
   register_option(&indent_off_after_return_new);
   register_option(&indent_single_after_return);
   register_option(&indent_ignore_asm_block);
   register_option(&donot_indent_func_def_close_paren);

   // Line breaks as such belong to this group, and counts of consecutive newlines to the next one.
   // Both use the prefix 'nl_', so the name alone does not tell where an option is registered.
   begin_option_group("\nNewline adding and removing options\n");
   register_option(&nl_collapse_empty_body);
   register_option(&nl_assign_leave_one_liners);
   register_option(&nl_class_leave_one_liners);
   register_option(&nl_enum_leave_one_liners);
   register_option(&nl_getset_leave_one_liners);
   register_option(&nl_cs_property_leave_one_liners);
   register_option(&nl_func_leave_one_liners);
   register_option(&nl_cpp_lambda_leave_one_liners);
   register_option(&nl_if_leave_one_liners);
   register_option(&nl_while_leave_one_liners);
   register_option(&nl_do_leave_one_liners);
   register_option(&nl_for_leave_one_liners);
   register_option(&nl_oc_msg_leave_one_liner);
   register_option(&nl_oc_mdef_brace);
   register_option(&nl_oc_block_brace);
   register_option(&nl_oc_before_interface);
   register_option(&nl_oc_before_implementation);
   register_option(&nl_oc_before_end);
   register_option(&nl_oc_interface_brace);
   register_option(&nl_oc_implementation_brace);
   register_option(&nl_start_of_file);
   register_option(&nl_start_of_file_min);
   register_option(&nl_end_of_file);
   register_option(&nl_end_of_file_min);
   register_option(&nl_assign_brace);
   register_option(&nl_assign_square);
   register_option(&nl_tsquare_brace);
   register_option(&nl_after_square_assign);
   register_option(&nl_fcall_brace);
   register_option(&nl_enum_brace);
   register_option(&nl_enum_class);
   register_option(&nl_enum_class_identifier);
   register_option(&nl_enum_identifier_colon);
   register_option(&nl_enum_colon_type);
   register_option(&nl_struct_brace);
   register_option(&nl_union_brace);
   register_option(&nl_if_brace);
   register_option(&nl_brace_else);
   register_option(&nl_elseif_brace);
   register_option(&nl_else_brace);
   register_option(&nl_else_if);
   register_option(&nl_before_opening_brace_func_class_def);
   register_option(&nl_before_if_closing_paren);
   register_option(&nl_brace_finally);
   register_option(&nl_finally_brace);
   register_option(&nl_try_brace);
   register_option(&nl_getset_brace);
   register_option(&nl_for_brace);
   register_option(&nl_catch_brace);
   register_option(&nl_oc_catch_brace);
   register_option(&nl_brace_catch);
   register_option(&nl_oc_brace_catch);
   register_option(&nl_brace_square);
   register_option(&nl_brace_fparen);
   register_option(&nl_while_brace);
   register_option(&nl_scope_brace);
   register_option(&nl_unittest_brace);
   register_option(&nl_version_brace);
   register_option(&nl_using_brace);
   register_option(&nl_brace_brace);
   register_option(&nl_do_brace);
   register_option(&nl_brace_while);
   register_option(&nl_switch_brace);
   register_option(&nl_synchronized_brace);
   register_option(&nl_multi_line_cond);
   register_option(&nl_multi_line_sparen_open);
   register_option(&nl_multi_line_sparen_close);
   register_option(&nl_multi_line_define);
   register_option(&nl_before_case);
   register_option(&nl_after_case);
   register_option(&nl_case_colon_brace);
   register_option(&nl_before_throw);
   register_option(&nl_namespace_brace);
   register_option(&nl_template_class);
   register_option(&nl_template_class_decl);
   register_option(&nl_template_class_decl_special);
   register_option(&nl_template_class_def);
   register_option(&nl_template_class_def_special);
   register_option(&nl_template_func);
   register_option(&nl_template_func_decl);
   register_option(&nl_template_func_decl_special);
   register_option(&nl_template_func_def);
   register_option(&nl_template_func_def_special);
   register_option(&nl_template_var);
   register_option(&nl_template_using);
   register_option(&nl_class_brace);
   register_option(&nl_class_init_args);
   register_option(&nl_constr_init_args);
   register_option(&nl_enum_own_lines);
   register_option(&nl_func_type_name);
   register_option(&nl_func_type_name_class);
   register_option(&nl_func_class_scope);
   register_option(&nl_func_scope_name);
   register_option(&nl_func_proto_type_name);
   register_option(&nl_func_paren);
   register_option(&nl_func_paren_empty);
   register_option(&nl_func_def_paren);
   register_option(&nl_func_def_paren_empty);
   register_option(&nl_func_call_paren);
   register_option(&nl_func_call_paren_empty);
   register_option(&nl_func_decl_start);
   register_option(&nl_func_def_start);
   register_option(&nl_func_decl_start_single);
   register_option(&nl_func_def_start_single);
   register_option(&nl_func_decl_start_multi_line);
   register_option(&nl_func_def_start_multi_line);
   register_option(&nl_func_decl_args);
   register_option(&nl_func_def_args);
   register_option(&nl_func_call_args);
   register_option(&nl_func_decl_args_multi_line);
   register_option(&nl_func_def_args_multi_line);
   register_option(&nl_func_decl_end);
   register_option(&nl_func_def_end);
   register_option(&nl_func_decl_end_single);
   register_option(&nl_func_def_end_single);
   register_option(&nl_func_decl_end_multi_line);
   register_option(&nl_func_def_end_multi_line);
   register_option(&nl_func_decl_empty);
   register_option(&nl_func_def_empty);
   register_option(&nl_func_call_empty);
   register_option(&nl_func_call_start);
   register_option(&nl_func_call_end);
   register_option(&nl_func_call_start_multi_line);
   register_option(&nl_func_call_args_multi_line);
   register_option(&nl_func_call_end_multi_line);
   register_option(&nl_func_call_args_multi_line_ignore_closures);
   register_option(&nl_template_start);
   register_option(&nl_template_args);
   register_option(&nl_template_end);
   register_option(&nl_oc_msg_args);
   register_option(&nl_fdef_brace);
   register_option(&nl_fdef_brace_cond);
   register_option(&nl_cpp_ldef_brace);
   register_option(&nl_return_expr);
   register_option(&nl_after_semicolon);
   register_option(&nl_paren_dbrace_open);
   register_option(&nl_type_brace_init_lst);
   register_option(&nl_type_brace_init_lst_open);
   register_option(&nl_type_brace_init_lst_close);
   register_option(&nl_after_brace_open);
   register_option(&nl_after_brace_open_cmt);
   register_option(&nl_after_vbrace_open);
   register_option(&nl_after_vbrace_open_empty);
   register_option(&nl_after_brace_close);
   register_option(&nl_after_vbrace_close);
   register_option(&nl_brace_struct_var);
   register_option(&nl_define_macro);
   register_option(&nl_squeeze_paren_close);
   register_option(&nl_squeeze_ifdef);
   register_option(&nl_squeeze_ifdef_top_level);
   register_option(&nl_before_if);
   register_option(&nl_after_if);
   register_option(&nl_before_for);
   register_option(&nl_after_for);
   register_option(&nl_before_while);
   register_option(&nl_after_while);
   register_option(&nl_before_switch);
   register_option(&nl_after_switch);
   register_option(&nl_before_synchronized);
   register_option(&nl_after_synchronized);
   register_option(&nl_before_do);
   register_option(&nl_after_do);
   register_option(&nl_before_return);
   register_option(&nl_after_return);
   register_option(&nl_before_member);
   register_option(&nl_after_member);
   register_option(&nl_ds_struct_enum_cmt);
   register_option(&nl_ds_struct_enum_close_brace);
   register_option(&nl_class_colon);
   register_option(&nl_constr_colon);
   register_option(&nl_namespace_two_to_one_liner);
   register_option(&nl_create_if_one_liner);
   register_option(&nl_create_for_one_liner);
   register_option(&nl_create_while_one_liner);
   register_option(&nl_create_func_def_one_liner);
   register_option(&nl_create_list_one_liner);
   register_option(&nl_split_if_one_liner);
   register_option(&nl_split_for_one_liner);
   register_option(&nl_split_while_one_liner);
   register_option(&donot_add_nl_before_cpp_comment);

   // The entries are mostly counts from 0 to 16, with a few switches and add or remove values
   // between them. nl_max comes first and is the general limit for the counts that follow.
   begin_option_group("\nBlank line options\n");
   register_option(&nl_max);
   register_option(&nl_max_blank_in_func);
   register_option(&nl_inside_empty_func);
   register_option(&nl_before_func_body_proto);
   register_option(&nl_before_func_body_def);
   register_option(&nl_before_func_class_proto);
   register_option(&nl_before_func_class_def);
   register_option(&nl_after_func_proto);
   register_option(&nl_after_func_proto_group);
   register_option(&nl_after_func_class_proto);
   register_option(&nl_after_func_class_proto_group);
   // Stands with the counts for prototypes that it extends, not with nl_class_leave_one_liners,
   // the option it needs, which is registered in the previous group.
   register_option(&nl_class_leave_one_liner_groups);
   register_option(&nl_after_func_body);
   register_option(&nl_after_func_body_class);
   register_option(&nl_after_func_body_one_liner);
   register_option(&nl_func_var_def_blk);
   register_option(&nl_typedef_blk_start);
   register_option(&nl_typedef_blk_end);
   register_option(&nl_typedef_blk_in);
   register_option(&nl_var_def_blk_start);
   register_option(&nl_var_def_blk_end);
   register_option(&nl_var_def_blk_in);
   register_option(&nl_before_block_comment);
   register_option(&nl_before_c_comment);
   register_option(&nl_before_cpp_comment);
   register_option(&nl_after_multiline_comment);
   register_option(&nl_after_label_colon);
   register_option(&nl_after_struct);
   register_option(&nl_before_class);
   register_option(&nl_after_class);
   register_option(&nl_before_namespace);
   register_option(&nl_inside_namespace);
   register_option(&nl_after_namespace);
   register_option(&nl_before_access_spec);
   register_option(&nl_after_access_spec);
   register_option(&nl_comment_func_def);
   register_option(&nl_after_try_catch_finally);
   register_option(&nl_around_cs_property);
   register_option(&nl_between_get_set);
   register_option(&nl_property_brace);
   register_option(&eat_blanks_after_open_brace);
   register_option(&eat_blanks_before_close_brace);
   register_option(&nl_remove_extra_newlines);
   register_option(&nl_after_annotation);
   register_option(&nl_between_annotation);
   register_option(&nl_before_whole_file_ifdef);
   register_option(&nl_after_whole_file_ifdef);
   register_option(&nl_before_whole_file_endif);
   register_option(&nl_after_whole_file_endif);

   // The entries of this group share the value type token_pos_e, whose bits say on which side of a
   // line break a token goes.
   begin_option_group("\nPositioning options\n");
   register_option(&pos_arith);
   register_option(&pos_assign);
   register_option(&pos_bool);
   register_option(&pos_compare);
   register_option(&pos_conditional);
   register_option(&pos_comma);
   register_option(&pos_enum_comma);
   register_option(&pos_class_comma);
   register_option(&pos_constr_comma);
   register_option(&pos_class_colon);
   register_option(&pos_constr_colon);
   register_option(&pos_shift);

   begin_option_group("\nLine splitting options\n");
   register_option(&code_width);
   register_option(&ls_for_split_full);
   register_option(&ls_func_split_full);
   register_option(&ls_code_width);

   // The title repeats the section heading among the definitions, including its remark in
   // parentheses. Change both together so that the two lists can still be compared by eye.
   begin_option_group("\nCode alignment options (not left column spaces/tabs)\n");
   register_option(&align_keep_tabs);
   register_option(&align_with_tabs);
   register_option(&align_on_tabstop);
   register_option(&align_number_right);
   register_option(&align_keep_extra_space);
   register_option(&align_func_params);
   register_option(&align_func_params_span);
   register_option(&align_func_params_thresh);
   register_option(&align_func_params_gap);
   register_option(&align_constr_value_span);
   register_option(&align_constr_value_thresh);
   register_option(&align_constr_value_gap);
   register_option(&align_same_func_call_params);
   register_option(&align_same_func_call_params_span);
   register_option(&align_same_func_call_params_thresh);
   register_option(&align_var_def_span);
   register_option(&align_var_def_star_style);
   register_option(&align_var_def_amp_style);
   register_option(&align_var_def_thresh);
   register_option(&align_var_def_gap);
   register_option(&align_var_def_colon);
   register_option(&align_var_def_colon_gap);
   register_option(&align_var_def_attribute);
   register_option(&align_var_def_inline);
   register_option(&align_assign_span);
   register_option(&align_assign_func_proto_span);
   register_option(&align_assign_thresh);
   register_option(&align_assign_decl_func);
   register_option(&align_enum_equ_span);
   register_option(&align_enum_equ_thresh);
   register_option(&align_var_class_span);
   register_option(&align_var_class_thresh);
   register_option(&align_var_class_gap);
   register_option(&align_var_struct_span);
   register_option(&align_var_struct_thresh);
   register_option(&align_var_struct_gap);
   register_option(&align_struct_init_span);
   register_option(&align_typedef_span);
   register_option(&align_typedef_gap);
   register_option(&align_typedef_func);
   register_option(&align_typedef_star_style);
   register_option(&align_typedef_amp_style);
   register_option(&align_right_cmt_span);
   register_option(&align_right_cmt_gap);
   register_option(&align_right_cmt_mix);
   register_option(&align_right_cmt_same_level);
   register_option(&align_right_cmt_at_col);
   register_option(&align_func_proto_span);
   register_option(&align_func_proto_thresh);
   register_option(&align_func_proto_gap);
   register_option(&align_on_operator);
   register_option(&align_mix_var_proto);
   register_option(&align_single_line_func);
   register_option(&align_single_line_brace);
   register_option(&align_single_line_brace_gap);
   register_option(&align_oc_msg_spec_span);
   register_option(&align_nl_cont);
   register_option(&align_pp_define_together);
   register_option(&align_pp_define_span);
   register_option(&align_pp_define_gap);
   register_option(&align_left_shift);
   register_option(&align_eigen_comma_init);
   register_option(&align_asm_colon);
   register_option(&align_oc_msg_colon_span);
   register_option(&align_oc_msg_colon_first);
   register_option(&align_oc_decl_colon);
   register_option(&align_oc_msg_colon_xcode_like);

   begin_option_group("\nComment modification options\n");
   register_option(&cmt_width);
   register_option(&cmt_reflow_mode);
   register_option(&cmt_reflow_fold_regex_file);
   register_option(&cmt_reflow_indent_to_paragraph_start);
   register_option(&cmt_convert_tab_to_spaces);
   register_option(&cmt_indent_multi);
   register_option(&cmt_align_doxygen_javadoc_tags);
   register_option(&cmt_sp_before_doxygen_javadoc_tags);
   register_option(&cmt_c_group);
   register_option(&cmt_c_nl_start);
   register_option(&cmt_c_nl_end);
   register_option(&cmt_cpp_to_c);
   register_option(&cmt_cpp_group);
   register_option(&cmt_cpp_nl_start);
   register_option(&cmt_cpp_nl_end);
   register_option(&cmt_star_cont);
   register_option(&cmt_sp_before_star_cont);
   register_option(&cmt_sp_after_star_cont);
   register_option(&cmt_multi_check_last);
   register_option(&cmt_multi_first_len_minimum);
   register_option(&cmt_insert_file_header);
   register_option(&cmt_insert_file_footer);
   register_option(&cmt_insert_func_header);
   register_option(&cmt_insert_class_header);
   register_option(&cmt_insert_oc_msg_header);
   register_option(&cmt_insert_before_preproc);
   register_option(&cmt_insert_before_inlines);
   register_option(&cmt_insert_before_ctor_dtor);

   // Options from here can change tokens and not only blanks: braces, parentheses, semicolons,
   // comments and the order of lines. Their defaults are ignore, false or 0, so a configuration
   // has to ask for each such change.
   begin_option_group("\nCode modifying options (non-whitespace)\n");
   register_option(&mod_full_brace_do);
   register_option(&mod_full_brace_for);
   register_option(&mod_full_brace_function);
   register_option(&mod_full_brace_if);
   register_option(&mod_full_brace_if_chain);
   register_option(&mod_full_brace_if_chain_only);
   register_option(&mod_full_brace_while);
   register_option(&mod_full_brace_using);
   register_option(&mod_full_brace_nl);
   register_option(&mod_full_brace_nl_block_rem_mlcond);
   register_option(&mod_paren_on_return);
   register_option(&mod_pawn_semicolon);
   register_option(&mod_full_paren_if_bool);
   register_option(&mod_remove_extra_semicolon);
   register_option(&mod_add_long_function_closebrace_comment);
   register_option(&mod_add_long_namespace_closebrace_comment);
   register_option(&mod_add_long_class_closebrace_comment);
   register_option(&mod_add_long_switch_closebrace_comment);
   register_option(&mod_add_long_ifdef_endif_comment);
   register_option(&mod_add_long_ifdef_else_comment);
   register_option(&mod_sort_case_sensitive);
   register_option(&mod_sort_import);
   register_option(&mod_sort_using);
   register_option(&mod_sort_include);
   register_option(&mod_sort_incl_import_prioritize_filename);
   register_option(&mod_sort_incl_import_prioritize_extensionless);
   register_option(&mod_sort_incl_import_prioritize_angle_over_quotes);
   register_option(&mod_sort_incl_import_ignore_extension);
   register_option(&mod_sort_incl_import_grouping_enabled);
   register_option(&mod_move_case_break);
   register_option(&mod_case_brace);
   register_option(&mod_remove_empty_return);
   register_option(&mod_enum_last_comma);
   register_option(&mod_sort_oc_properties);
   register_option(&mod_sort_oc_property_class_weight);
   register_option(&mod_sort_oc_property_thread_safe_weight);
   register_option(&mod_sort_oc_property_readwrite_weight);
   register_option(&mod_sort_oc_property_reference_weight);
   register_option(&mod_sort_oc_property_getter_weight);
   register_option(&mod_sort_oc_property_setter_weight);
   register_option(&mod_sort_oc_property_nullability_weight);

   begin_option_group("\nPreprocessor options\n");
   register_option(&pp_indent);
   register_option(&pp_indent_at_level);
   register_option(&pp_indent_count);
   register_option(&pp_space);
   register_option(&pp_space_count);
   register_option(&pp_indent_region);
   register_option(&pp_region_indent_code);
   register_option(&pp_indent_if);
   register_option(&pp_if_indent_code);
   register_option(&pp_define_at_level);
   register_option(&pp_ignore_define_body);
   register_option(&pp_indent_case);
   register_option(&pp_indent_func_def);
   register_option(&pp_indent_extern);
   register_option(&pp_indent_brace);

   // The categories are used by the sorting of includes, but the switch for that,
   // mod_sort_include, is registered with the code modifying options.
   begin_option_group("\nSort includes options\n");
   register_option(&include_category_0);
   register_option(&include_category_1);
   register_option(&include_category_2);

   begin_option_group("\nUse or Do not Use options\n");
   register_option(&use_indent_func_call_param);
   register_option(&use_indent_continue_only_once);
   // Keeps the place it has among the definitions, next to use_indent_continue_only_once, which
   // settles the same question for indent_continue.
   register_option(&indent_cpp_lambda_only_once);
   register_option(&use_sp_after_angle_always);
   register_option(&use_options_overriding_for_qt_macros);
   register_option(&use_form_feed_no_more_as_whitespace_character);

   // The title explains the numbers of the warn level that follows: 1 error, 2 warning, 3 note. A
   // lower number is thus the graver one, and the entry's bounds 1 to 3 match these levels.
   begin_option_group("\nWarn levels - 1: error, 2: warning (default), 3: note\n");
   register_option(&warn_level_tabs_found_in_verbatim_string_literals);
   // The debug options join the current group because no begin_option_group call comes between. As
   // the last calls of the function, they also end the order of registration.
   register_option(&debug_max_number_of_loops);
   register_option(&debug_line_number_to_protocol);
   register_option(&debug_timeout);
   register_option(&debug_truncate);
}

} // namespace quorvel
