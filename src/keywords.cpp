/**
 * @file keywords.cpp
 * The built-in keyword table, the user keywords and keyword files.
 */
#include "keywords.h"

#include "args.h"
#include "logger.h"
#include "option.h"
#include "quorvel.h"

#include <cerrno>
#include <cstring>
#include <map>
#include <string_view>

#include <sys/stat.h>


namespace
{

/**
 * The built-in keywords in strcmp order of their words. Rows of the same
 * word are adjacent; the first one that fits the language and directive
 * state wins, so their order among themselves matters too.
 * The C rows are widened to C++ and Objective-C by init_keywords().
 */
chunk_tag_t keywords[] =
{
   { "@autoreleasepool",                CT_AUTORELEASEPOOL,  LANG_OC },
   { "@available",                      CT_OC_AVAILABLE,     LANG_OC },
   { "@catch",                          CT_CATCH,            LANG_OC },
   { "@dynamic",                        CT_OC_DYNAMIC,       LANG_OC },
   { "@end",                            CT_OC_END,           LANG_OC },
   { "@finally",                        CT_FINALLY,          LANG_OC },
   { "@implementation",                 CT_OC_IMPL,          LANG_OC },
   { "@interface",                      CT_OC_INTF,          LANG_OC },
   { "@interface",                      CT_CLASS,            LANG_JAVA },
   { "@private",                        CT_ACCESS,           LANG_OC },
   { "@property",                       CT_OC_PROPERTY,      LANG_OC },
   { "@protected",                      CT_ACCESS,           LANG_OC },
   { "@protocol",                       CT_OC_PROTOCOL,      LANG_OC },
   { "@public",                         CT_ACCESS,           LANG_OC },
   { "@selector",                       CT_OC_SEL,           LANG_OC },
   { "@synchronized",                   CT_SYNCHRONIZED,     LANG_OC },
   { "@synthesize",                     CT_OC_DYNAMIC,       LANG_OC },
   { "@throw",                          CT_THROW,            LANG_OC },
   { "@try",                            CT_TRY,              LANG_OC },
   { "API_AVAILABLE",                   CT_ATTRIBUTE,        LANG_OC },
   { "API_DEPRECATED",                  CT_ATTRIBUTE,        LANG_OC },
   { "API_DEPRECATED_WITH_REPLACEMENT", CT_ATTRIBUTE,        LANG_OC },
   { "API_UNAVAILABLE",                 CT_ATTRIBUTE,        LANG_OC },
   { "BOOL",                            CT_TYPE,             LANG_OC },
   { "NS_ENUM",                         CT_ENUM,             LANG_OC },
   { "NS_OPTIONS",                      CT_ENUM,             LANG_OC },
   { "Q_EMIT",                          CT_Q_EMIT,           LANG_CPP },
   { "Q_FOREACH",                       CT_FOR,              LANG_CPP },
   { "Q_FOREVER",                       CT_Q_FOREVER,        LANG_CPP },
   { "Q_GADGET",                        CT_Q_GADGET,         LANG_CPP },
   { "Q_OBJECT",                        CT_COMMENT_EMBED,    LANG_CPP },
   { "Q_SIGNALS",                       CT_ACCESS,           LANG_CPP },
   { "_Bool",                           CT_TYPE,             LANG_C },
   { "_Complex",                        CT_TYPE,             LANG_C },
   { "_Imaginary",                      CT_TYPE,             LANG_C },
   { "_Nonnull",                        CT_QUALIFIER,        LANG_OC },
   { "_Null_unspecified",               CT_QUALIFIER,        LANG_OC },
   { "_Nullable",                       CT_QUALIFIER,        LANG_OC },
   { "_Pragma",                         CT_PP_PRAGMA,        LANG_ALL | LANG_FLAG_PP },
   { "__DI__",                          CT_DI,               LANG_C },
   { "__HI__",                          CT_HI,               LANG_C },
   { "__QI__",                          CT_QI,               LANG_C },
   { "__SI__",                          CT_SI,               LANG_C },
   { "__asm__",                         CT_ASM,              LANG_C },
   { "__attribute__",                   CT_ATTRIBUTE,        LANG_C },
   { "__autoreleasing",                 CT_QUALIFIER,        LANG_C },
   { "__block",                         CT_QUALIFIER,        LANG_C },
   { "__bridge",                        CT_QUALIFIER,        LANG_C },
   { "__bridge_retained",               CT_QUALIFIER,        LANG_C },
   { "__bridge_transfer",               CT_QUALIFIER,        LANG_C },
   { "__const__",                       CT_QUALIFIER,        LANG_C },
   { "__declspec",                      CT_DECLSPEC,         LANG_C },
   { "__except",                        CT_CATCH,            LANG_C },
   { "__finally",                       CT_FINALLY,          LANG_C },
   { "__has_include",                   CT_CNG_HASINC,       LANG_C | LANG_FLAG_PP },
   { "__has_include_next",              CT_CNG_HASINCN,      LANG_C | LANG_FLAG_PP },
   { "__inline__",                      CT_QUALIFIER,        LANG_C },
   { "__nonnull",                       CT_QUALIFIER,        LANG_OC },
   { "__nothrow__",                     CT_NOTHROW,          LANG_C },
   { "__null_unspecified",              CT_QUALIFIER,        LANG_OC },
   { "__nullable",                      CT_QUALIFIER,        LANG_OC },
   { "__pragma",                        CT_PP_PRAGMA,        LANG_ALL | LANG_FLAG_PP },
   { "__restrict",                      CT_QUALIFIER,        LANG_C },
   { "__signed__",                      CT_TYPE,             LANG_C },
   { "__strong",                        CT_QUALIFIER,        LANG_C },
   { "__thread",                        CT_QUALIFIER,        LANG_C },
   { "__traits",                        CT_QUALIFIER,        LANG_D },
   { "__try",                           CT_TRY,              LANG_C },
   { "__typeof",                        CT_DECLTYPE,         LANG_C },
   { "__typeof__",                      CT_DECLTYPE,         LANG_C },
   { "__unsafe_unretained",             CT_QUALIFIER,        LANG_OC },
   { "__unused",                        CT_ATTRIBUTE,        LANG_C },
   { "__volatile__",                    CT_QUALIFIER,        LANG_C },
   { "__weak",                          CT_QUALIFIER,        LANG_C },
   { "__word__",                        CT_WORD_,            LANG_C },
   { "abstract",                        CT_QUALIFIER,        LANG_D | LANG_CS | LANG_JAVA | LANG_VALA | LANG_ECMA },
   { "add",                             CT_GETSET,           LANG_CS },
   { "alias",                           CT_USING,            LANG_D },
   { "align",                           CT_ALIGN,            LANG_D },
   { "alignof",                         CT_SIZEOF,           LANG_CPP },
   { "and",                             CT_SBOOL,            LANG_CPP },
   { "and_eq",                          CT_SASSIGN,          LANG_CPP },
   { "as",                              CT_AS,               LANG_CS | LANG_VALA },
   { "asm",                             CT_ASM,              LANG_C | LANG_D },
   { "asm",                             CT_PP_ASM,           LANG_ALL | LANG_FLAG_PP },
   { "assert",                          CT_ASSERT,           LANG_JAVA },
   { "assert",                          CT_FUNCTION,         LANG_D | LANG_PAWN },
   { "assert",                          CT_PP_ASSERT,        LANG_PAWN | LANG_FLAG_PP },
   { "auto",                            CT_TYPE,             LANG_C | LANG_D },
   { "base",                            CT_BASE,             LANG_CS | LANG_VALA },
   { "bit",                             CT_TYPE,             LANG_D },
   { "bitand",                          CT_ARITH,            LANG_C },
   { "bitor",                           CT_ARITH,            LANG_C },
   { "body",                            CT_BODY,             LANG_D },
   { "bool",                            CT_TYPE,             LANG_C | LANG_CS | LANG_VALA },
   { "boolean",                         CT_TYPE,             LANG_JAVA | LANG_ECMA },
   { "break",                           CT_BREAK,            LANG_ALL },
   { "byte",                            CT_TYPE,             LANG_D | LANG_CS | LANG_JAVA | LANG_ECMA },
   { "callback",                        CT_QUALIFIER,        LANG_VALA },
   { "case",                            CT_CASE,             LANG_ALL },
   { "cast",                            CT_D_CAST,           LANG_D },
   { "catch",                           CT_CATCH,            LANG_CPP | LANG_D | LANG_CS | LANG_JAVA | LANG_VALA | LANG_ECMA },
   { "cdouble",                         CT_TYPE,             LANG_D },
   { "cent",                            CT_TYPE,             LANG_D },
   { "cfloat",                          CT_TYPE,             LANG_D },
   { "char",                            CT_CHAR,             LANG_PAWN },
   { "char",                            CT_TYPE,             LANG_ALL_BUT_PAWN },
   { "checked",                         CT_QUALIFIER,        LANG_CS },
   { "class",                           CT_CLASS,            LANG_CPP | LANG_D | LANG_CS | LANG_JAVA | LANG_VALA | LANG_ECMA },
   { "compl",                           CT_ARITH,            LANG_CPP },
   { "const",                           CT_QUALIFIER,        LANG_ALL },
   { "const_cast",                      CT_TYPE_CAST,        LANG_CPP },
   { "constexpr",                       CT_QUALIFIER,        LANG_CPP },
   { "construct",                       CT_CONSTRUCT,        LANG_VALA },
   { "continue",                        CT_CONTINUE,         LANG_ALL },
   { "creal",                           CT_TYPE,             LANG_D },
   { "dchar",                           CT_TYPE,             LANG_D },
   { "debug",                           CT_DEBUG,            LANG_D },
   { "debugger",                        CT_DEBUGGER,         LANG_ECMA },
   { "decltype",                        CT_DECLTYPE,         LANG_CPP },
   { "default",                         CT_DEFAULT,          LANG_ALL },
   { "define",                          CT_PP_DEFINE,        LANG_ALL | LANG_FLAG_PP },
   { "defined",                         CT_DEFINED,          LANG_PAWN },
   { "defined",                         CT_PP_DEFINED,       LANG_ALL_BUT_PAWN | LANG_FLAG_PP },
   { "delegate",                        CT_DELEGATE,         LANG_D | LANG_CS | LANG_VALA },
   { "delete",                          CT_DELETE,           LANG_CPP | LANG_D | LANG_VALA | LANG_ECMA },
   { "deprecated",                      CT_QUALIFIER,        LANG_D },
   { "do",                              CT_DO,               LANG_ALL },
   { "double",                          CT_TYPE,             LANG_ALL_BUT_PAWN },
   { "dynamic_cast",                    CT_TYPE_CAST,        LANG_CPP },
   { "elif",                            CT_PP_ELSE,          LANG_ALL_BUT_PAWN | LANG_FLAG_PP },
   { "else",                            CT_ELSE,             LANG_ALL },
   { "else",                            CT_PP_ELSE,          LANG_ALL | LANG_FLAG_PP },
   { "elseif",                          CT_PP_ELSE,          LANG_PAWN | LANG_FLAG_PP },
   { "emit",                            CT_PP_EMIT,          LANG_PAWN | LANG_FLAG_PP },
   { "endif",                           CT_PP_ENDIF,         LANG_ALL | LANG_FLAG_PP },
   { "endinput",                        CT_PP_ENDINPUT,      LANG_PAWN | LANG_FLAG_PP },
   { "endregion",                       CT_PP_ENDREGION,     LANG_ALL | LANG_FLAG_PP },
   { "endscript",                       CT_PP_ENDINPUT,      LANG_PAWN | LANG_FLAG_PP },
   { "enum",                            CT_ENUM,             LANG_ALL },
   { "error",                           CT_PP_ERROR,         LANG_PAWN | LANG_FLAG_PP },
   { "event",                           CT_TYPE,             LANG_CS },
   { "exit",                            CT_FUNCTION,         LANG_PAWN },
   { "explicit",                        CT_QUALIFIER,        LANG_CPP | LANG_CS },
   { "export",                          CT_EXPORT,           LANG_CPP | LANG_D | LANG_ECMA },
   { "extends",                         CT_QUALIFIER,        LANG_JAVA | LANG_ECMA },
   { "extern",                          CT_EXTERN,           LANG_C | LANG_D | LANG_CS | LANG_VALA },
   { "false",                           CT_WORD,             LANG_ALL },
   { "file",                            CT_PP_FILE,          LANG_PAWN | LANG_FLAG_PP },
   { "final",                           CT_QUALIFIER,        LANG_CPP | LANG_D | LANG_ECMA },
   { "finally",                         CT_FINALLY,          LANG_D | LANG_CS | LANG_JAVA | LANG_VALA | LANG_ECMA },
   { "fixed",                           CT_FIXED,            LANG_CS },
   { "flags",                           CT_TYPE,             LANG_VALA },
   { "float",                           CT_TYPE,             LANG_ALL_BUT_PAWN },
   { "for",                             CT_FOR,              LANG_ALL },
   { "foreach",                         CT_FOR,              LANG_D | LANG_CS | LANG_VALA },
   { "foreach_reverse",                 CT_FOR,              LANG_D },
   { "forward",                         CT_FORWARD,          LANG_PAWN },
   { "friend",                          CT_FRIEND,           LANG_CPP },
   { "function",                        CT_FUNCTION,         LANG_D | LANG_ECMA },
   { "get",                             CT_GETSET,           LANG_CS | LANG_VALA },
   { "goto",                            CT_GOTO,             LANG_ALL },
   { "idouble",                         CT_TYPE,             LANG_D },
   { "if",                              CT_IF,               LANG_ALL },
   { "if",                              CT_PP_IF,            LANG_ALL | LANG_FLAG_PP },
   { "ifdef",                           CT_PP_IF,            LANG_ALL_BUT_PAWN | LANG_FLAG_PP },
   { "ifloat",                          CT_TYPE,             LANG_D },
   { "ifndef",                          CT_PP_IF,            LANG_ALL_BUT_PAWN | LANG_FLAG_PP },
   { "implements",                      CT_QUALIFIER,        LANG_JAVA | LANG_ECMA },
   { "implicit",                        CT_QUALIFIER,        LANG_CS },
   { "import",                          CT_IMPORT,           LANG_D | LANG_JAVA | LANG_ECMA },
   { "import",                          CT_PP_INCLUDE,       LANG_OC | LANG_FLAG_PP },
   { "in",                              CT_IN,               LANG_D | LANG_CS | LANG_OC | LANG_VALA | LANG_ECMA },
   { "include",                         CT_PP_INCLUDE,       LANG_C | LANG_PAWN | LANG_FLAG_PP },
   { "inline",                          CT_QUALIFIER,        LANG_C },
   { "inout",                           CT_QUALIFIER,        LANG_D },
   { "instanceof",                      CT_SIZEOF,           LANG_JAVA | LANG_ECMA },
   { "int",                             CT_TYPE,             LANG_ALL_BUT_PAWN },
   { "interface",                       CT_CLASS,            LANG_CPP | LANG_D | LANG_CS | LANG_JAVA | LANG_VALA | LANG_ECMA },
   { "internal",                        CT_QUALIFIER,        LANG_CS },
   { "invariant",                       CT_INVARIANT,        LANG_D },
   { "ireal",                           CT_TYPE,             LANG_D },
   { "is",                              CT_SCOMPARE,         LANG_D | LANG_CS | LANG_VALA },
   { "lazy",                            CT_LAZY,             LANG_D },
   { "line",                            CT_PP_LINE,          LANG_PAWN | LANG_FLAG_PP },
   { "lock",                            CT_LOCK,             LANG_CS | LANG_VALA },
   { "long",                            CT_TYPE,             LANG_ALL_BUT_PAWN },
   { "macro",                           CT_D_MACRO,          LANG_D },
   { "mixin",                           CT_CLASS,            LANG_D },
   { "module",                          CT_D_MODULE,         LANG_D },
   { "mutable",                         CT_QUALIFIER,        LANG_CPP },
   { "namespace",                       CT_NAMESPACE,        LANG_CPP | LANG_CS | LANG_VALA },
   { "native",                          CT_NATIVE,           LANG_PAWN },
   { "native",                          CT_QUALIFIER,        LANG_JAVA | LANG_ECMA },
   { "new",                             CT_NEW,              LANG_CPP | LANG_D | LANG_CS | LANG_JAVA | LANG_VALA | LANG_PAWN | LANG_ECMA },
   { "noexcept",                        CT_NOEXCEPT,         LANG_CPP },
   { "nonnull",                         CT_TYPE,             LANG_OC },
   { "not",                             CT_SARITH,           LANG_CPP },
   { "not_eq",                          CT_SCOMPARE,         LANG_CPP },
   { "null_resettable",                 CT_OC_PROPERTY_ATTR, LANG_OC },
   { "null_unspecified",                CT_TYPE,             LANG_OC },
   { "nullable",                        CT_TYPE,             LANG_OC },
   { "object",                          CT_TYPE,             LANG_CS },
   { "operator",                        CT_OPERATOR,         LANG_CPP | LANG_CS | LANG_PAWN },
   { "or",                              CT_SBOOL,            LANG_CPP },
   { "or_eq",                           CT_SASSIGN,          LANG_CPP },
   { "out",                             CT_QUALIFIER,        LANG_D | LANG_CS | LANG_VALA },
   { "override",                        CT_QUALIFIER,        LANG_CPP | LANG_D | LANG_CS | LANG_VALA },
   { "package",                         CT_ACCESS,           LANG_D },
   { "package",                         CT_PACKAGE,          LANG_JAVA | LANG_ECMA },
   { "params",                          CT_TYPE,             LANG_CS | LANG_VALA },
   { "pragma",                          CT_PP_PRAGMA,        LANG_ALL | LANG_FLAG_PP },
   { "private",                         CT_ACCESS,           LANG_ALL_BUT_PAWN },
   { "property",                        CT_PP_PROPERTY,      LANG_CS | LANG_FLAG_PP },
   { "protected",                       CT_ACCESS,           LANG_ALL_BUT_PAWN },
   { "public",                          CT_ACCESS,           LANG_ALL },
   { "readonly",                        CT_QUALIFIER,        LANG_CS },
   { "real",                            CT_TYPE,             LANG_D },
   { "ref",                             CT_QUALIFIER,        LANG_CS | LANG_VALA },
   { "region",                          CT_PP_REGION,        LANG_ALL | LANG_FLAG_PP },
   { "register",                        CT_QUALIFIER,        LANG_C },
   { "reinterpret_cast",                CT_TYPE_CAST,        LANG_CPP },
   { "remove",                          CT_GETSET,           LANG_CS },
   { "restrict",                        CT_QUALIFIER,        LANG_C },
   { "return",                          CT_RETURN,           LANG_ALL },
   { "sbyte",                           CT_TYPE,             LANG_CS },
   { "scope",                           CT_D_SCOPE,          LANG_D },
   { "sealed",                          CT_QUALIFIER,        LANG_CS },
   { "section",                         CT_PP_SECTION,       LANG_PAWN | LANG_FLAG_PP },
   { "self",                            CT_THIS,             LANG_OC },
   { "set",                             CT_GETSET,           LANG_CS | LANG_VALA },
   { "short",                           CT_TYPE,             LANG_ALL_BUT_PAWN },
   { "signal",                          CT_ACCESS,           LANG_VALA },
   { "signals",                         CT_ACCESS,           LANG_CPP },
   { "signed",                          CT_TYPE,             LANG_C },
   { "size_t",                          CT_TYPE,             LANG_ALL_BUT_PAWN },
   { "sizeof",                          CT_SIZEOF,           LANG_C | LANG_CS | LANG_VALA | LANG_PAWN },
   { "sleep",                           CT_SIZEOF,           LANG_PAWN },
   { "stackalloc",                      CT_NEW,              LANG_CS },
   { "state",                           CT_STATE,            LANG_PAWN },
   { "static",                          CT_QUALIFIER,        LANG_ALL },
   { "static_cast",                     CT_TYPE_CAST,        LANG_CPP },
   { "stock",                           CT_STOCK,            LANG_PAWN },
   { "strictfp",                        CT_QUALIFIER,        LANG_JAVA },
   { "string",                          CT_TYPE,             LANG_CS | LANG_VALA },
   { "struct",                          CT_STRUCT,           LANG_C | LANG_D | LANG_CS | LANG_VALA },
   { "super",                           CT_SUPER,            LANG_D | LANG_JAVA | LANG_ECMA },
   { "switch",                          CT_SWITCH,           LANG_ALL },
   { "synchronized",                    CT_QUALIFIER,        LANG_D | LANG_ECMA },
   { "synchronized",                    CT_SYNCHRONIZED,     LANG_JAVA },
   { "tagof",                           CT_TAGOF,            LANG_PAWN },
   { "template",                        CT_TEMPLATE,         LANG_CPP | LANG_D },
   { "this",                            CT_THIS,             LANG_CPP | LANG_D | LANG_CS | LANG_JAVA | LANG_VALA | LANG_ECMA },
   { "throw",                           CT_THROW,            LANG_CPP | LANG_D | LANG_CS | LANG_JAVA | LANG_VALA | LANG_ECMA },
   { "throws",                          CT_QUALIFIER,        LANG_JAVA | LANG_VALA | LANG_ECMA },
   { "transient",                       CT_QUALIFIER,        LANG_JAVA | LANG_ECMA },
   { "true",                            CT_WORD,             LANG_ALL },
   { "try",                             CT_TRY,              LANG_CPP | LANG_D | LANG_CS | LANG_JAVA | LANG_VALA | LANG_ECMA },
   { "tryinclude",                      CT_PP_INCLUDE,       LANG_PAWN | LANG_FLAG_PP },
   { "typedef",                         CT_TYPEDEF,          LANG_C | LANG_D },
   { "typeid",                          CT_SIZEOF,           LANG_CPP | LANG_D },
   { "typename",                        CT_TYPENAME,         LANG_CPP },
   { "typeof",                          CT_DECLTYPE,         LANG_C },
   { "typeof",                          CT_SIZEOF,           LANG_D | LANG_CS | LANG_VALA | LANG_ECMA },
   { "ubyte",                           CT_TYPE,             LANG_D },
   { "ucent",                           CT_TYPE,             LANG_D },
   { "uint",                            CT_TYPE,             LANG_D | LANG_CS | LANG_VALA },
   { "ulong",                           CT_TYPE,             LANG_D | LANG_CS | LANG_VALA },
   { "unchecked",                       CT_QUALIFIER,        LANG_CS },
   { "undef",                           CT_PP_UNDEF,         LANG_ALL | LANG_FLAG_PP },
   { "union",                           CT_UNION,            LANG_C | LANG_D },
   { "unittest",                        CT_UNITTEST,         LANG_D },
   { "unsafe",                          CT_UNSAFE,           LANG_CS },
   { "unsafe_unretained",               CT_QUALIFIER,        LANG_OC },
   { "unsigned",                        CT_TYPE,             LANG_C },
   { "ushort",                          CT_TYPE,             LANG_D | LANG_CS | LANG_VALA },
   { "using",                           CT_USING,            LANG_CPP | LANG_CS | LANG_VALA },
   { "var",                             CT_TYPE,             LANG_VALA | LANG_ECMA },
   { "version",                         CT_D_VERSION,        LANG_D },
   { "virtual",                         CT_QUALIFIER,        LANG_CPP | LANG_CS | LANG_VALA },
   { "void",                            CT_TYPE,             LANG_ALL_BUT_PAWN },
   { "volatile",                        CT_QUALIFIER,        LANG_C | LANG_CS | LANG_JAVA | LANG_ECMA },
   { "volatile",                        CT_VOLATILE,         LANG_D },
   { "wchar",                           CT_TYPE,             LANG_D },
   { "wchar_t",                         CT_TYPE,             LANG_C },
   { "weak",                            CT_QUALIFIER,        LANG_VALA },
   { "when",                            CT_WHEN,             LANG_CS },
   { "where",                           CT_WHERE,            LANG_CS },
   { "while",                           CT_WHILE,            LANG_ALL },
   { "with",                            CT_D_WITH,           LANG_D | LANG_ECMA },
   { "xor",                             CT_SARITH,           LANG_CPP },
   { "xor_eq",                          CT_SASSIGN,          LANG_CPP },
};

// Doubles as the "not found" value of the search below. It is one past the last row, so it is
// never a valid index and must be ruled out before keywords[] is read with it.
constexpr std::size_t KEYWORD_COUNT = sizeof(keywords) / sizeof(keywords[0]);

// Adding or removing a row stops the build until this number is changed as well. The check covers
// the count alone; whether a new row stands in its right place is found at run time by
// keywords_are_sorted().
static_assert(KEYWORD_COUNT == 292, "keyword table size");


//! The user keywords, looked up before the built-in table.
std::map<std::string, c_token_t, std::less<>> dkwm;


/**
 * strcmp of the word of len bytes at word with a terminated tag, without
 * reading the tag beyond its end nor the word beyond len.
 */
int kw_compare(const char *word, std::size_t len, const char *tag)
{
   // The sign of the result follows strcmp: "fo" against the tag "for" runs out of word and gives
   // -1, "form" against "for" meets the end of the tag at index 3 and gives 1, and "for" itself
   // gives 0.
   for (std::size_t idx = 0; idx < len; idx++)
   {
      // Both bytes are compared unsigned, as strcmp does it. With a signed char a UTF-8 byte would
      // turn negative and sort before the ASCII letters, and the binary search would then walk a
      // different order than the one the table is kept in.
      const auto w = static_cast<unsigned char>(word[idx]);
      const auto t = static_cast<unsigned char>(tag[idx]);

      // This test has to come before the comparison of the two bytes. A NUL inside the word would
      // otherwise equal the terminator of the tag, and the loop would go on to read behind the end
      // of the tag.
      if (t == 0)
      {
         return(1);                 // the tag ends first, even at a NUL of the word
      }

      if (w != t)
      {
         // Widened to int first, so the difference of two bytes can be negative, from -255 to 255,
         // and keeps its sign.
         return(int(w) - int(t));
      }
   }
   // Reading tag[len] is within bounds: the loop has seen len bytes of the tag that are not NUL,
   // so this is at most its terminator. Any other byte here means that the word is a proper prefix
   // of the tag and sorts before it.
   return(tag[len] == 0 ? 0 : -1);
}


/**
 * Which pairs of length and first byte the words of the table have. Nearly
 * every word of a source file is a name of no keyword's shape, and this
 * answers it without the binary search.
 */
class kw_shapes_t
{
public:
   // Lengths from 0 to 31 have a row of their own in m_seen. The longest word of the table,
   // API_DEPRECATED_WITH_REPLACEMENT, has 31 bytes and just fits.
   static constexpr std::size_t MAX_LEN = 32;

   // Built from the words of the table alone, not from their types or language flags. The widening
   // done by init_keywords() therefore has no effect on it, and it makes no difference which of
   // the two runs first.
   kw_shapes_t()
   {
      for (const chunk_tag_t &row : keywords)
      {
         const std::size_t len = std::strlen(row.tag);

         if (len < MAX_LEN)
         {
            // Indexed by the unsigned byte, since a plain char can be negative and would point in
            // front of the row.
            m_seen[len][static_cast<unsigned char>(row.tag[0])] = true;
         }
         else
         {
            // Long words are not told apart by length or first byte; a single one makes possible()
            // answer yes for every word of MAX_LEN bytes or more, which then goes through the
            // binary search.
            m_any_long = true;
         }
      }
   }


   //! False when no word of the table has len bytes and the first byte first.
   bool possible(std::size_t len, unsigned char first) const
   {
      // The length is tested first because it is also the index into m_seen. A yes is no more than
      // a maybe: "foo" passes because "for" has the same length and first byte, and the search
      // then fails to find it. A no is final: no word of the table starts with 'z', so "zip" is
      // turned away at once.
      return(  (len >= MAX_LEN)
             ? m_any_long
             : m_seen[len][first]);
   }

private:
   // First index the length of the word, second its first byte. All entries start as false and the
   // constructor sets those that occur.
   bool m_seen[MAX_LEN][256] = {};
   // Stays false with the present words, so a name of 32 bytes or more is rejected without a
   // search.
   bool m_any_long           = false;
};


//! Index of some row whose word equals the given one, or KEYWORD_COUNT.
std::size_t kw_search(const char *word, std::size_t len)
{
   // Built on the first call and then shared by all later ones, so the walk over the whole table
   // is paid for once.
   static const kw_shapes_t shapes;

   // Reads word[0], so the word must have at least one byte; find_keyword_type() returns before
   // this point for an empty or null word.
   if (!shapes.possible(len, static_cast<unsigned char>(word[0])))
   {
      return(KEYWORD_COUNT);
   }
   // The candidates are the rows from lo up to but not including hi. Each round either finds the
   // word or makes this range smaller, and an empty range means that the word is not in the table.
   std::size_t lo = 0;
   std::size_t hi = KEYWORD_COUNT;

   while (lo < hi)
   {
      // With 292 rows the first probe is row 146. A smaller word continues in rows 0 to 145 with
      // probe 73, a larger one in rows 147 to 291 with probe 219.
      const std::size_t mid = lo + (hi - lo) / 2;
      const int         cmp = kw_compare(word, len, keywords[mid].tag);

      if (cmp == 0)
      {
         // For a word with several rows this can be any of them, depending on where the probes
         // fall. "assert" has three rows, for example, so the caller has to step back to the first
         // one before it chooses by language.
         return(mid);
      }

      if (cmp < 0)
      {
         hi = mid;
      }
      else
      {
         // Row mid has been ruled out, so the range starts behind it. Keeping mid in the range
         // would loop forever once lo and hi are one apart.
         lo = mid + 1;
      }
   }
   return(KEYWORD_COUNT);
}


//! The first row of the group of rows that share the word of row idx.
std::size_t kw_static_first(std::size_t idx)
{
   // Steps back while the row before has the same word, which works because equal words are
   // adjacent. The test of idx comes first so that row 0 is not compared with a row in front of
   // the table. The given idx must be a real row, not KEYWORD_COUNT.
   while (  idx > 0
         && std::strcmp(keywords[idx - 1].tag, keywords[idx].tag) == 0)
   {
      idx--;
   }
   return(idx);
}


/**
 * The row of the word's group (starting at first) that fits the current
 * language and directive state, or null.
 */
const chunk_tag_t *kw_static_match(std::size_t first, bool in_pp)
{
   // Walks forward from the first row of the group and stops at the first different word or at the
   // end of the table. Starting in the middle of a group would skip rows that have precedence.
   for (std::size_t idx = first;
        idx < KEYWORD_COUNT && std::strcmp(keywords[idx].tag, keywords[first].tag) == 0;
        idx++)
   {
      const chunk_tag_t &row    = keywords[idx];
      // A directive row and an ordinary row never stand in for each other. "while" has no
      // directive row, so on an #if line it matches nothing and becomes a plain word.
      const bool        row_pp = (row.lang_flags & LANG_FLAG_PP) != 0;

      // The directive flag is taken out before the language test because it names a state, not a
      // language. For "assert" this gives CT_FUNCTION in ordinary Pawn code, CT_PP_ASSERT in a
      // Pawn directive and CT_ASSERT in Java, while Java inside a directive finds no row.
      if (  row_pp == in_pp
         && language_is_set(row.lang_flags & ~std::size_t(LANG_FLAG_PP)))
      {
         return(&row);
      }
   }
   return(nullptr);
}


//! The character test of a keyword-file word: may it start an identifier?
inline bool keyword_may_start(char ch)
{
   // As a byte: the high half (UTF-8 lead bytes) may start a word.
   return(CharTable::IsKw1(static_cast<unsigned char>(ch)));
}

} // namespace


// Changes the language flags of the table in place and leaves words, types and order alone, so the
// binary search is not affected. It has to run before the first lookup: until then a row such as
// "register", marked for C alone, would not be found when the language is C++ or Objective-C.
void init_keywords()
{
   for (auto &row : keywords)
   {
      // Compared without the directive flag, so that a directive row for all languages is
      // recognised as such just like an ordinary one.
      const std::size_t langs = row.lang_flags & ~std::size_t(LANG_FLAG_PP);

      // Rows for all languages, or for all but Pawn, need no widening and are left as they are. A
      // row that has C next to others is widened too: "include" is listed for C and Pawn and gains
      // C++ and Objective-C. Rows without C, such as "class", do not change, so that word remains
      // an ordinary name in C.
      if (  (row.lang_flags & LANG_C) != 0
         && langs != LANG_ALL
         && langs != LANG_ALL_BUT_PAWN)
      {
         row.lang_flags |= LANG_CPP | LANG_OC;
      }
   }
}


namespace
{

/*
 * The script-binding layer registers its options but runs no start-up, so
 * the table is prepared once while the program loads; the call of start-up
 * repeats it harmlessly (widening a row twice gives the same row).
 */
const bool keywords_prepared = (init_keywords(), true);

} // namespace


// Checks the order on which kw_search() depends. A row out of place raises no error in a lookup;
// the search would just miss some words and report them as plain names. Run this after editing the
// table.
bool keywords_are_sorted()
{
   // Starts at 1 because each row is compared with the one before it.
   for (std::size_t idx = 1; idx < KEYWORD_COUNT; idx++)
   {
      // Equal neighbours are accepted, since rows of the same word stand side by side. "and"
      // before "and_eq" is right, as a prefix sorts first; the other way round would be reported.
      if (std::strcmp(keywords[idx - 1].tag, keywords[idx].tag) > 0)
      {
         // The index printed is that of the first row of the offending pair. The message goes to
         // stderr directly, so it does not depend on which log levels are switched on.
         std::fprintf(stderr, "%s: bad sort order at idx %d, words '%s' and '%s'\n",
                      __func__, static_cast<int>(idx - 1),
                      keywords[idx - 1].tag, keywords[idx].tag);
         log_flush(true);
         cpd.error_count++;
         // Stops at the first bad pair, so a table with several mistakes needs a new run after
         // each correction.
         return(false);
      }
   }
   return(true);
}


c_token_t find_keyword_type(const char *word, std::size_t len)
{
   if (  word == nullptr
      || len == 0)
   {
      return(CT_NONE);
   }

   // Spares the map lookup for each word when no user keywords are loaded.
   if (!dkwm.empty())
   {
      // The transparent comparison of the map (std::less<>) accepts a string_view, so no
      // std::string is built for each word of the source file.
      const auto it = dkwm.find(std::string_view(word, len));

      if (it != dkwm.end())
      {
         return(it->second);
      }
   }
   const std::size_t found = kw_search(word, len);

   if (found == KEYWORD_COUNT)
   {
      return(CT_WORD);
   }
   // From here on the first row of the group is used, both because its position decides which row
   // wins and because the search may have hit a later one.
   const std::size_t first = kw_static_first(found);

   // The operator forms of the pragma directive can stand anywhere.
   if (  std::strcmp(keywords[first].tag, "__pragma") == 0
      || std::strcmp(keywords[first].tag, "_Pragma") == 0)
   {
      // Both words have directive rows only, so without this they would match nothing in ordinary
      // code. It must be set before in_pp is worked out, and it stays set when the function
      // returns, so the words that follow are looked up as part of a directive too.
      cpd.directive_type = CT_PREPROC;
   }
   // The body of a #define is ordinary code.
   const bool in_pp = (  cpd.directive_type != CT_NONE
                      && cpd.directive_type != CT_PP_DEFINE);

   const chunk_tag_t *row = kw_static_match(first, in_pp);

   // A word that is in the table but not for this language or state is treated as a name.
   // "namespace" gives CT_NAMESPACE in C++ and CT_WORD in C.
   return(row != nullptr ? row->type : CT_WORD);
}


// Adds a user keyword or gives an existing one a new type, so the last definition of a word wins.
// The map stores its own copy of the tag, and the caller may reuse its buffer afterwards. The
// built-in table is not touched; it is merely hidden for this word until clear_keyword_file() is
// called.
void add_keyword(const std::string &tag, c_token_t type)
{
   // The line numbers in these messages are fixed so the log stays the same
   // from release to release.
   const auto it = dkwm.find(tag);

   if (it != dkwm.end())
   {
      // The entry is changed in place, since emplace() leaves an existing key with its old type.
      it->second = type;
      LOG_FMT(LDYNKW, "%s(%d): changed '%s' to '%s'\n",
              "add_keyword", 425, tag.c_str(), get_token_name(type));
      return;
   }
   dkwm.emplace(tag, type);
   LOG_FMT(LDYNKW, "%s(%d): added '%s' as '%s'\n",
           "add_keyword", 432, tag.c_str(), get_token_name(type));
}


// Forgets all user keywords, including those added through add_keyword() without a file. Built-in
// words that were hidden by them get their table types back.
void clear_keyword_file()
{
   dkwm.clear();
}


// Reads one type name per line and adds each as CT_TYPE. What was loaded before is kept, so
// several files add up and a later one can redefine a word of an earlier one. The result tells
// only whether the file could be opened: malformed lines are logged and counted in
// cpd.error_count, and the function still returns 0.
int load_keyword_file(const char *filename)
{
   FILE *pf  = (filename != nullptr) ? std::fopen(filename, "r") : nullptr;
   // errno is saved right after fopen, before another library call can overwrite it. It has a
   // meaning only when pf is null. A null name never reaches fopen and gets EINVAL, so the message
   // below has a reason to print.
   int  err = (filename != nullptr) ? errno : EINVAL;

   // A folder opens for reading but gives no line: refuse it like a file
   // that cannot be opened instead of reading nothing and reporting success.
   struct stat st;

   // st is filled only when fstat succeeds, so the mode must be looked at last. If fstat fails,
   // the open file is read as usual.
   if (  pf != nullptr
      && fstat(fileno(pf), &st) == 0
      && S_ISDIR(st.st_mode))
   {
      std::fclose(pf);
      // With pf cleared and the error replaced, a folder takes the same path as a file that did
      // not open, and the stream, already closed, is not used or closed again.
      pf  = nullptr;
      err = EISDIR;
   }

   if (pf == nullptr)
   {
      LOG_FMT(LERR, "%s: fopen(%s) failed: %s (%d)\n",
              __func__, filename != nullptr ? filename : "(null)", std::strerror(err), err);
      cpd.error_count++;
      return(74);
   }
   // Room for 255 bytes and the terminator that fgets writes.
   char        buf[256];
   std::size_t line_no = 0;

   // A line longer than 255 bytes is taken in pieces, each a line of its own.
   while (std::fgets(buf, sizeof(buf), pf) != nullptr)
   {
      // Counts the reads, not the newlines. A line of 300 bytes is read as 255 and 45 bytes and
      // moves the number on by two.
      line_no++;

      // Cuts the text at the first '#', wherever it stands in the line. This is done before the
      // split so that the words of a comment are not counted as arguments.
      char *comment = std::strchr(buf, '#');

      if (comment != nullptr)
      {
         *comment = 0;
      }
      // Two slots are enough, because the code below only has to tell a line with one word from a
      // line with more.
      char              *args[2];
      const std::size_t argc = Args::SplitLine(buf, args, 2);

      // Nothing is left of an empty line or one that holds only a comment. Skipping it here also
      // makes sure that args[0] is set wherever it is used below.
      if (argc == 0)
      {
         continue;
      }

      // A word such as "9lives" starts with a digit and is refused, and so is a line with two
      // words like "my type". In both cases the loop goes on, so one bad line does not keep the
      // others from being loaded.
      if (  argc == 1
         && keyword_may_start(args[0][0]))
      {
         // The conversion to std::string copies the word, which matters because the next fgets
         // overwrites buf.
         add_keyword(args[0], CT_TYPE);
      }
      else
      {
         // Names the file and the line, but shows only the first word, even when it was a second
         // one that made the line invalid.
         LOG_FMT(LWARN, "%s:%zu Invalid line (starts with '%s')\n",
                 filename, line_no, args[0]);
         cpd.error_count++;
      }
   }
   std::fclose(pf);
   return(0);
}


// Writes the user keywords, one per line, in a form the configuration reader understands; built-in
// words are not listed. The map is ordered, so the output is sorted by the bytes of the words and
// does not depend on the order in which they were added.
void print_keywords(FILE *pfile)
{
   for (const auto &kw : dkwm)
   {
      // Quoted where needed, so that the configuration reader gets the
      // same word back (blanks, backslashes, a leading quote or '#').
      const std::string quoted = quorvel::config_quote_word(kw.first);
      // Points into quoted, which therefore has to be a named variable that lives as long as word
      // is used. Taking c_str() from the temporary result would leave a dangling pointer.
      const char        *word  = quoted.c_str();

      switch (kw.second)
      {
      case CT_TYPE:
         // "%*.s" takes the width from the argument 28 and has an empty precision, which counts as
         // 0. Nothing of the " " argument is printed, and the field is 28 blanks of padding. With
         // "type " in front, the word starts after 33 characters.
         std::fprintf(pfile, "type %*.s%s\n", 28, " ", word);
         break;

      case CT_MACRO_OPEN:
         // The width shrinks as the directive gets longer: 11 characters and 21 blanks here, 12
         // and 20 for macro-close. The words of the three macro forms thus all start after 32
         // characters.
         std::fprintf(pfile, "macro-open %*.s%s\n", 21, " ", word);
         break;

      case CT_MACRO_CLOSE:
         std::fprintf(pfile, "macro-close %*.s%s\n", 20, " ", word);
         break;

      case CT_MACRO_ELSE:
         std::fprintf(pfile, "macro-else %*.s%s\n", 21, " ", word);
         break;

      default:
      {
         // Types without a directive of their own are written as "set" followed by the token name,
         // so every entry of the map gives a line.
         const char *name = get_token_name(kw.second);
         // Fills the name up to 28 characters, which puts the word in the same column as in a
         // "type" line: a name of 9 letters gets 19 blanks. The cast to int is needed because the
         // subtraction on size_t would wrap for a name longer than 28.
         const int  width = 28 - static_cast<int>(std::strlen(name));

         // A negative width would left-justify; keep at least no blanks.
         std::fprintf(pfile, "set %s %*.s%s\n", name, width > 0 ? width : 0, " ", word);
         break;
      }
      }
   }
}


// Sorts a statement keyword by what may stand between it and its body. The answer rests on the
// token type alone, not on the word or the language: "synchronized" is CT_SYNCHRONIZED in Java and
// gets TPC_PAREN_BODY, but is CT_QUALIFIER in D and gets TPC_NONE.
token_pattern_class_e get_token_pattern_class(c_token_t type)
{
   // Some of the types below, such as CT_ELSEIF, CT_USING_STMT and CT_WHILE_OF_DO, have no row in
   // the keyword table. A lookup of "while" gives CT_WHILE, and the class changes only if the
   // chunk is given the other type afterwards.
   switch (type)
   {
   case CT_DO:
   case CT_VOLATILE:
   case CT_TRY:
   case CT_BODY:
   case CT_UNITTEST:
   case CT_UNSAFE:
   case CT_FINALLY:
   case CT_GETSET:
      // CT_VOLATILE is listed because "volatile" has this type in D; in C, C# and Java it is a
      // qualifier and does not come here.
      return(TPC_BODY);

   case CT_IF:
   case CT_ELSEIF:
   case CT_FOR:
   case CT_WHILE:
   case CT_SWITCH:
   case CT_SYNCHRONIZED:
   case CT_USING_STMT:
   case CT_D_WITH:
   case CT_D_SCOPE_IF:
   case CT_D_VERSION_IF:
   case CT_LOCK:
      // CT_FOR also stands for foreach, foreach_reverse and Q_FOREACH, so those words share this
      // class without a case of their own.
      return(TPC_PAREN_BODY);

   case CT_CATCH:
   case CT_DEBUG:
   case CT_D_VERSION:
      // The parentheses can be absent: C# and JavaScript both allow a catch that is followed
      // directly by its block. A caller must not insist on an opening parenthesis after these
      // types.
      return(TPC_OPT_PAREN_BODY);

   case CT_NAMESPACE:
      return(TPC_NAMESPACE);

   case CT_WHILE_OF_DO:
      return(TPC_WHILE_OF_DO);

   case CT_INVARIANT:
      return(TPC_INVARIANT);

   case CT_ELSE:
      return(TPC_ELSE);

   default:
      // Also the answer for a new token type until it is added above, so a new statement keyword
      // needs both its row in the table and a case here.
      return(TPC_NONE);
   }
}
