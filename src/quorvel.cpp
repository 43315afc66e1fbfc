/**
 * Entry point of the formatter.
 *
 * Until the command line exists this reads the file named by "-f NAME" (or
 * the last argument) and writes it back through the stages that exist.
 */
#include "quorvel.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>


static_assert(CT_NEWLINE == 7 && CT_WORD == 19 && CT_PAREN_OPEN == 152 && CT_WORD_ == 308,
              "token type values");
static_assert(CT_TOKEN_COUNT == 309, "token type count");


const char *const token_names[CT_TOKEN_COUNT] =
{
   "NONE",                  // 0
   "PARENT_NOT_SET",        // 1
   "EOF",                   // 2
   "UNKNOWN",               // 3
   "JUNK",                  // 4
   "WHITESPACE",            // 5
   "SPACE",                 // 6
   "NEWLINE",               // 7
   "NL_CONT",               // 8
   "FORM_FEED",             // 9
   "COMMENT_CPP",           // 10
   "COMMENT",               // 11
   "COMMENT_MULTI",         // 12
   "COMMENT_EMBED",         // 13
   "COMMENT_START",         // 14
   "COMMENT_END",           // 15
   "COMMENT_WHOLE",         // 16
   "COMMENT_ENDIF",         // 17
   "IGNORED",               // 18
   "WORD",                  // 19
   "NUMBER",                // 20
   "NUMBER_FP",             // 21
   "STRING",                // 22
   "STRING_MULTI",          // 23
   "IF",                    // 24
   "ELSE",                  // 25
   "ELSEIF",                // 26
   "CONSTEXPR",             // 27
   "FOR",                   // 28
   "WHILE",                 // 29
   "WHILE_OF_DO",           // 30
   "SWITCH",                // 31
   "CASE",                  // 32
   "DO",                    // 33
   "SYNCHRONIZED",          // 34
   "VOLATILE",              // 35
   "TYPEDEF",               // 36
   "STRUCT",                // 37
   "ENUM",                  // 38
   "ENUM_CLASS",            // 39
   "SIZEOF",                // 40
   "DECLTYPE",              // 41
   "RETURN",                // 42
   "BREAK",                 // 43
   "UNION",                 // 44
   "GOTO",                  // 45
   "CONTINUE",              // 46
   "C_CAST",                // 47
   "CPP_CAST",              // 48
   "D_CAST",                // 49
   "TYPE_CAST",             // 50
   "TYPENAME",              // 51
   "TEMPLATE",              // 52
   "WHERE_SPEC",            // 53
   "ASSIGN",                // 54
   "ASSIGN_NL",             // 55
   "SASSIGN",               // 56
   "ASSIGN_DEFAULT_ARG",    // 57
   "ASSIGN_FUNC_PROTO",     // 58
   "COMPARE",               // 59
   "SCOMPARE",              // 60
   "BOOL",                  // 61
   "SBOOL",                 // 62
   "ARITH",                 // 63
   "SARITH",                // 64
   "SHIFT",                 // 65
   "CARET",                 // 66
   "DEREF",                 // 67
   "INCDEC_BEFORE",         // 68
   "INCDEC_AFTER",          // 69
   "MEMBER",                // 70
   "DC_MEMBER",             // 71
   "C99_MEMBER",            // 72
   "INV",                   // 73
   "DESTRUCTOR",            // 74
   "NOT",                   // 75
   "D_TEMPLATE",            // 76
   "ADDR",                  // 77
   "NEG",                   // 78
   "POS",                   // 79
   "STAR",                  // 80
   "PLUS",                  // 81
   "MINUS",                 // 82
   "AMP",                   // 83
   "BYREF",                 // 84
   "POUND",                 // 85
   "PREPROC",               // 86
   "PREPROC_INDENT",        // 87
   "PREPROC_BODY",          // 88
   "PP",                    // 89
   "ELLIPSIS",              // 90
   "RANGE",                 // 91
   "NULLCOND",              // 92
   "SEMICOLON",             // 93
   "VSEMICOLON",            // 94
   "COLON",                 // 95
   "ASM_COLON",             // 96
   "CASE_COLON",            // 97
   "CASE_ELLIPSIS",         // 98
   "CLASS_COLON",           // 99
   "CONSTR_COLON",          // 100
   "D_ARRAY_COLON",         // 101
   "COND_COLON",            // 102
   "WHERE_COLON",           // 103
   "QUESTION",              // 104
   "COMMA",                 // 105
   "ASM",                   // 106
   "ATTRIBUTE",             // 107
   "AUTORELEASEPOOL",       // 108
   "OC_AVAILABLE",          // 109
   "OC_AVAILABLE_VALUE",    // 110
   "CATCH",                 // 111
   "WHEN",                  // 112
   "WHERE",                 // 113
   "CLASS",                 // 114
   "DELETE",                // 115
   "EXPORT",                // 116
   "FRIEND",                // 117
   "NAMESPACE",             // 118
   "PACKAGE",               // 119
   "NEW",                   // 120
   "OPERATOR",              // 121
   "OPERATOR_VAL",          // 122
   "ASSIGN_OPERATOR",       // 123
   "ACCESS",                // 124
   "ACCESS_COLON",          // 125
   "THROW",                 // 126
   "NOEXCEPT",              // 127
   "TRY",                   // 128
   "BRACED_INIT_LIST",      // 129
   "USING",                 // 130
   "USING_STMT",            // 131
   "USING_ALIAS",           // 132
   "D_WITH",                // 133
   "D_MODULE",              // 134
   "SUPER",                 // 135
   "DELEGATE",              // 136
   "BODY",                  // 137
   "DEBUG",                 // 138
   "DEBUGGER",              // 139
   "INVARIANT",             // 140
   "UNITTEST",              // 141
   "UNSAFE",                // 142
   "FINALLY",               // 143
   "FIXED",                 // 144
   "IMPORT",                // 145
   "D_SCOPE",               // 146
   "D_SCOPE_IF",            // 147
   "LAZY",                  // 148
   "D_MACRO",               // 149
   "D_VERSION",             // 150
   "D_VERSION_IF",          // 151
   "PAREN_OPEN",            // 152
   "PAREN_CLOSE",           // 153
   "ANGLE_OPEN",            // 154
   "ANGLE_CLOSE",           // 155
   "SPAREN_OPEN",           // 156
   "SPAREN_CLOSE",          // 157
   "PPAREN_OPEN",           // 158
   "PPAREN_CLOSE",          // 159
   "FPAREN_OPEN",           // 160
   "FPAREN_CLOSE",          // 161
   "LPAREN_OPEN",           // 162
   "LPAREN_CLOSE",          // 163
   "TPAREN_OPEN",           // 164
   "TPAREN_CLOSE",          // 165
   "BRACE_OPEN",            // 166
   "BRACE_CLOSE",           // 167
   "VBRACE_OPEN",           // 168
   "VBRACE_CLOSE",          // 169
   "SQUARE_OPEN",           // 170
   "SQUARE_CLOSE",          // 171
   "TSQUARE",               // 172
   "MACRO_OPEN",            // 173
   "MACRO_CLOSE",           // 174
   "MACRO_ELSE",            // 175
   "LABEL",                 // 176
   "LABEL_COLON",           // 177
   "FUNCTION",              // 178
   "FUNC_CALL",             // 179
   "FUNC_CALL_USER",        // 180
   "FUNC_DEF",              // 181
   "FUNC_TYPE",             // 182
   "FUNC_VAR",              // 183
   "FUNC_PROTO",            // 184
   "FUNC_START",            // 185
   "FUNC_CLASS_DEF",        // 186
   "FUNC_CLASS_PROTO",      // 187
   "FUNC_CTOR_VAR",         // 188
   "FUNC_WRAP",             // 189
   "PROTO_WRAP",            // 190
   "MACRO_FUNC",            // 191
   "MACRO_FUNC_CALL",       // 192
   "MACRO",                 // 193
   "QUALIFIER",             // 194
   "EXTERN",                // 195
   "DECLSPEC",              // 196
   "ALIGN",                 // 197
   "TYPE",                  // 198
   "PTR_TYPE",              // 199
   "TYPE_WRAP",             // 200
   "CPP_LAMBDA",            // 201
   "CPP_LAMBDA_RET",        // 202
   "EXECUTION_CONTEXT",     // 203
   "TRAILING_RET",          // 204
   "BIT_COLON",             // 205
   "OC_DYNAMIC",            // 206
   "OC_END",                // 207
   "OC_IMPL",               // 208
   "OC_INTF",               // 209
   "OC_PROTOCOL",           // 210
   "OC_PROTO_LIST",         // 211
   "OC_GENERIC_SPEC",       // 212
   "OC_PROPERTY",           // 213
   "OC_CLASS",              // 214
   "OC_CLASS_EXT",          // 215
   "OC_CATEGORY",           // 216
   "OC_SCOPE",              // 217
   "OC_MSG",                // 218
   "OC_MSG_CLASS",          // 219
   "OC_MSG_FUNC",           // 220
   "OC_MSG_NAME",           // 221
   "OC_MSG_SPEC",           // 222
   "OC_MSG_DECL",           // 223
   "OC_RTYPE",              // 224
   "OC_ATYPE",              // 225
   "OC_COLON",              // 226
   "OC_DICT_COLON",         // 227
   "OC_SEL",                // 228
   "OC_SEL_NAME",           // 229
   "OC_BLOCK",              // 230
   "OC_BLOCK_ARG",          // 231
   "OC_BLOCK_TYPE",         // 232
   "OC_BLOCK_EXPR",         // 233
   "OC_BLOCK_CARET",        // 234
   "OC_AT",                 // 235
   "OC_PROPERTY_ATTR",      // 236
   "PP_DEFINE",             // 237
   "PP_DEFINED",            // 238
   "PP_INCLUDE",            // 239
   "PP_IF",                 // 240
   "PP_ELSE",               // 241
   "PP_ENDIF",              // 242
   "PP_ASSERT",             // 243
   "PP_EMIT",               // 244
   "PP_ENDINPUT",           // 245
   "PP_ERROR",              // 246
   "PP_FILE",               // 247
   "PP_LINE",               // 248
   "PP_SECTION",            // 249
   "PP_ASM",                // 250
   "PP_UNDEF",              // 251
   "PP_PROPERTY",           // 252
   "PP_BODYCHUNK",          // 253
   "PP_PRAGMA",             // 254
   "PP_REGION",             // 255
   "PP_ENDREGION",          // 256
   "PP_REGION_INDENT",      // 257
   "PP_IF_INDENT",          // 258
   "PP_IGNORE",             // 259
   "PP_OTHER",              // 260
   "CHAR",                  // 261
   "DEFINED",               // 262
   "FORWARD",               // 263
   "NATIVE",                // 264
   "STATE",                 // 265
   "STOCK",                 // 266
   "TAGOF",                 // 267
   "DOT",                   // 268
   "TAG",                   // 269
   "TAG_COLON",             // 270
   "LOCK",                  // 271
   "AS",                    // 272
   "IN",                    // 273
   "BRACED",                // 274
   "THIS",                  // 275
   "BASE",                  // 276
   "DEFAULT",               // 277
   "GETSET",                // 278
   "GETSET_EMPTY",          // 279
   "CONCAT",                // 280
   "CS_SQ_STMT",            // 281
   "CS_SQ_COLON",           // 282
   "CS_PROPERTY",           // 283
   "SQL_EXEC",              // 284
   "SQL_BEGIN",             // 285
   "SQL_END",               // 286
   "SQL_WORD",              // 287
   "SQL_ASSIGN",            // 288
   "CONSTRUCT",             // 289
   "LAMBDA",                // 290
   "ASSERT",                // 291
   "ANNOTATION",            // 292
   "FOR_COLON",             // 293
   "DOUBLE_BRACE",          // 294
   "CNG_HASINC",            // 295
   "CNG_HASINCN",           // 296
   "Q_EMIT",                // 297
   "Q_FOREACH",             // 298
   "Q_FOREVER",             // 299
   "Q_GADGET",              // 300
   "Q_OBJECT",              // 301
   "MODE",                  // 302
   "DI",                    // 303
   "HI",                    // 304
   "QI",                    // 305
   "SI",                    // 306
   "NOTHROW",               // 307
   "WORD_",                 // 308
};


cp_data_t cpd;


const char *get_token_name(c_token_t token)
{
   if (  static_cast<int>(token) >= 0
      && static_cast<std::size_t>(token) < CT_TOKEN_COUNT)
   {
      return(token_names[token]);
   }
   return("???");
}


c_token_t find_token_name(const char *text)
{
   if (text == nullptr || *text == 0)
   {
      return(CT_NONE);
   }

   for (std::size_t idx = 1; idx < CT_TOKEN_COUNT; idx++)
   {
      const char *name = token_names[idx];
      std::size_t pos  = 0;

      while (  name[pos] != 0
            && text[pos] != 0
            && std::tolower(static_cast<unsigned char>(name[pos]))
               == std::tolower(static_cast<unsigned char>(text[pos])))
      {
         pos++;
      }

      if (name[pos] == 0 && text[pos] == 0)
      {
         return(static_cast<c_token_t>(idx));
      }
   }
   return(CT_NONE);
}


int quorvel_main(int argc, char *argv[])
{
   const char *name = nullptr;

   for (int idx = 1; idx < argc; idx++)
   {
      if (std::strcmp(argv[idx], "-f") == 0 && idx + 1 < argc)
      {
         name = argv[++idx];
      }
      else if (std::strcmp(argv[idx], "-c") == 0 && idx + 1 < argc)
      {
         ++idx;
      }
      else
      {
         name = argv[idx];
      }
   }

   if (name == nullptr)
   {
      std::fprintf(stderr, "Usage: quorvel -f FILE\n");
      return(64);
   }
   FILE *fp = std::fopen(name, "rb");

   if (fp == nullptr)
   {
      std::fprintf(stderr, "Unable to open %s: %s\n", name, std::strerror(errno));
      return(1);
   }
   std::vector<char> data;
   char              buf[65536];
   size_t            got;

   while ((got = std::fread(buf, 1, sizeof(buf), fp)) > 0)
   {
      data.insert(data.end(), buf, buf + got);
   }
   std::fclose(fp);

   if (!data.empty() && std::fwrite(data.data(), 1, data.size(), stdout) != data.size())
   {
      return(1);
   }
   return(std::fflush(stdout) == 0 ? 0 : 1);
}


// ------------------------------------------------------------------------
// Languages and file extensions

#include <strings.h>

std::map<std::string, std::string> g_ext_map;

namespace
{

struct lang_name_t
{
   const char  *name;
   std::size_t lang;
};

const lang_name_t language_names[] =
{
   { "C",        LANG_C                                },
   { "CPP",      LANG_CPP                              },
   { "D",        LANG_D                                },
   { "CS",       LANG_CS                               },
   { "VALA",     LANG_VALA                             },
   { "JAVA",     LANG_JAVA                             },
   { "PAWN",     LANG_PAWN                             },
   { "OC",       LANG_OC                               },
   { "OC+",      LANG_OC | LANG_CPP                    },
   { "CS+",      LANG_CS | LANG_CPP                    },
   { "ECMA",     LANG_ECMA                             },
   { "C-Header", LANG_CPP | LANG_OC | LANG_FLAG_HEADER },
};

struct lang_ext_t
{
   const char *ext;
   const char *name;
};

// Upper-case ".C" and ".CPP" are C++ while ".c" is C, so the exact-case
// pass must come before the case-blind one.
const lang_ext_t language_exts[] =
{
   { ".c",    "C"        },
   { ".cpp",  "CPP"      },
   { ".d",    "D"        },
   { ".cs",   "CS"       },
   { ".vala", "VALA"     },
   { ".java", "JAVA"     },
   { ".pawn", "PAWN"     },
   { ".p",    "PAWN"     },
   { ".sma",  "PAWN"     },
   { ".inl",  "PAWN"     },
   { ".h",    "C-Header" },
   { ".cxx",  "CPP"      },
   { ".hpp",  "CPP"      },
   { ".hxx",  "CPP"      },
   { ".cc",   "CPP"      },
   { ".cp",   "CPP"      },
   { ".C",    "CPP"      },
   { ".CPP",  "CPP"      },
   { ".c++",  "CPP"      },
   { ".di",   "D"        },
   { ".m",    "OC"       },
   { ".mm",   "OC+"      },
   { ".sqc",  "C"        },
   { ".es",   "ECMA"     },
};

} // namespace


std::size_t language_flags_from_name(const char *name)
{
   if (name == nullptr)
   {
      return(0);
   }

   for (const auto &entry : language_names)
   {
      if (strcasecmp(name, entry.name) == 0)
      {
         return(entry.lang);
      }
   }
   return(0);
}


const char *language_name_from_flags(std::size_t lang)
{
   for (const auto &entry : language_names)
   {
      if (entry.lang == lang)
      {
         return(entry.name);
      }
   }

   for (const auto &entry : language_names)
   {
      if ((entry.lang & lang) != 0)
      {
         return(entry.name);
      }
   }
   return("???");
}


bool ends_with(const char *text, const char *ending, bool case_sensitive)
{
   if (  text == nullptr
      || ending == nullptr)
   {
      return(false);
   }
   const std::size_t text_len   = std::strlen(text);
   const std::size_t ending_len = std::strlen(ending);

   if (ending_len > text_len)
   {
      return(false);
   }
   const char *tail = text + text_len - ending_len;

   return(case_sensitive ? std::strcmp(tail, ending) == 0
                         : strcasecmp(tail, ending) == 0);
}


std::size_t language_flags_from_filename(const char *filename)
{
   for (const bool case_sensitive : { true, false })
   {
      for (const auto &ext : g_ext_map)
      {
         if (ends_with(filename, ext.first.c_str(), case_sensitive))
         {
            return(language_flags_from_name(ext.second.c_str()));
         }
      }

      for (const auto &ext : language_exts)
      {
         if (ends_with(filename, ext.ext, case_sensitive))
         {
            return(language_flags_from_name(ext.name));
         }
      }
   }
   return(LANG_C);
}


const char *extension_add(const char *ext_text, const char *lang_text)
{
   const std::size_t lang = language_flags_from_name(lang_text);

   if (  lang == 0
      || ext_text == nullptr)
   {
      return(nullptr);
   }
   const char *lang_name = language_name_from_flags(lang);

   g_ext_map[ext_text] = lang_name;
   return(lang_name);
}


void print_extensions(FILE *pfile)
{
   for (const auto &language : language_names)
   {
      bool written = false;

      for (const auto &ext : g_ext_map)
      {
         if (ext.second == language.name)
         {
            if (!written)
            {
               std::fprintf(pfile, "file_ext %s", language.name);
               written = true;
            }
            std::fprintf(pfile, " %s", ext.first.c_str());
         }
      }

      if (written)
      {
         std::fprintf(pfile, "\n");
      }
   }
}


const char *get_file_extension(int &idx)
{
   const int cur = idx++;

   if (  cur < 0
      || static_cast<std::size_t>(cur) >= sizeof(language_exts) / sizeof(language_exts[0]))
   {
      return(nullptr);
   }
   return(language_exts[cur].ext);
}
