// Token types, stages, languages, chunk flags, the chunk record and the run state.
#include "chunk_list.h"
#include "options.h"
#include "quorvel.h"
#include "quorvel_types.h"

#include <memory>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>


// Pins the numbers, names, layout and copy rules of the program's basic types, so a changed enum
// value, flag bit or chunk field shows up as a failed test. Token names are looked up in both
// directions, and the name functions for tokens and stages are also called just past their last
// value. The chunk tests follow a record through default state, writes, copy, assignment, reset
// and deletion, with attention to who owns the data behind its pointers. Two tests write global
// state that the called code reads, cpd.lang_flags and quorvel::options::debug_truncate, so there
// the write must come before the call it affects.
TEST(TokenNames, ValuesAndNames)
{
   EXPECT_EQ(0, CT_NONE);
   EXPECT_EQ(7, CT_NEWLINE);
   EXPECT_EQ(19, CT_WORD);
   EXPECT_EQ(152, CT_PAREN_OPEN);
   EXPECT_EQ(308, CT_WORD_);
   EXPECT_EQ(309u, CT_TOKEN_COUNT);

   EXPECT_STREQ("NONE", get_token_name(CT_NONE));
   EXPECT_STREQ("NEWLINE", get_token_name(CT_NEWLINE));
   EXPECT_STREQ("WORD_", get_token_name(CT_WORD_));
   EXPECT_STREQ("Q_EMIT", get_token_name(CT_Q_EMIT));
   EXPECT_STREQ("???", get_token_name(static_cast<c_token_t>(309)));
   EXPECT_STREQ("???", get_token_name(static_cast<c_token_t>(-1)));
}


// Walks the whole table, since a missing entry would otherwise surface only when that one token is
// printed. A null entry stops the test at once because strlen cannot take it.
TEST(TokenNames, TableIsCompleteAndShort)
{
   for (std::size_t idx = 0; idx < CT_TOKEN_COUNT; idx++)
   {
      ASSERT_NE(nullptr, token_names[idx]) << idx;
      EXPECT_GT(std::strlen(token_names[idx]), 0u) << idx;
      EXPECT_LE(std::strlen(token_names[idx]), 18u) << token_names[idx];
   }
}


// The closing token must sit directly after its opening token in the enum, so that adding one to
// an opening value gives its partner. PAREN_OPEN is 152, so PAREN_CLOSE has to be 153.
TEST(TokenNames, OpenIsFollowedByClose)
{
   int pairs = 0;

   for (std::size_t idx = 0; idx < CT_TOKEN_COUNT; idx++)
   {
      const std::string name = token_names[idx];
      const std::size_t pos  = name.rfind("_OPEN");

      // Accepts "_OPEN" only at the very end of the name. For "PAREN_OPEN" pos is 5 and 5 + 5
      // equals the length of 10, so the stem is "PAREN" and the next entry must read
      // "PAREN_CLOSE".
      if (pos != std::string::npos && pos + 5 == name.size())
      {
         // Must come before the read of idx + 1, which would run past the table if an opening
         // token were the last entry.
         ASSERT_LT(idx + 1, CT_TOKEN_COUNT);
         EXPECT_EQ(name.substr(0, pos) + "_CLOSE", token_names[idx + 1]);
         pairs++;
      }
   }
   // Without a fixed count the loop would also pass when no name matched at all. Adding a new pair
   // of tokens means raising this number.
   EXPECT_EQ(11, pairs);
}


TEST(TokenNames, FindByName)
{
   EXPECT_EQ(CT_PAREN_OPEN, find_token_name("paren_open"));
   EXPECT_EQ(CT_PAREN_OPEN, find_token_name("PAREN_OPEN"));
   EXPECT_EQ(CT_WORD_, find_token_name("word_"));
   EXPECT_EQ(CT_WORD, find_token_name("Word"));
   // CT_NONE is both the right answer for "NONE" and the result for an unknown, empty or null
   // name, so a caller cannot tell these cases apart by the result alone.
   EXPECT_EQ(CT_NONE, find_token_name("NONE"));
   EXPECT_EQ(CT_NONE, find_token_name(""));
   EXPECT_EQ(CT_NONE, find_token_name(nullptr));
   EXPECT_EQ(CT_NONE, find_token_name("NO_SUCH_TYPE"));
   // One letter short and one letter too long must both fail: the search ignores case but compares
   // whole names. That also keeps "WORD" and "WORD_" apart.
   EXPECT_EQ(CT_NONE, find_token_name("PAREN_OPE"));
   EXPECT_EQ(CT_NONE, find_token_name("PAREN_OPENX"));

   // Starts at 1 because index 0 is CT_NONE, where a hit looks the same as a miss. The round trip
   // also fails if two names differ only in case, as the search could return just one of them.
   for (std::size_t idx = 1; idx < CT_TOKEN_COUNT; idx++)
   {
      EXPECT_EQ(static_cast<c_token_t>(idx), find_token_name(token_names[idx]));
   }
}


TEST(Stages, Names)
{
   EXPECT_STREQ("TOKENIZE", get_qvl_stage_name(qvl_stage_e::TOKENIZE));
   EXPECT_STREQ("COMBINE_LABELS", get_qvl_stage_name(qvl_stage_e::COMBINE_LABELS));
   EXPECT_STREQ("CLEANUP", get_qvl_stage_name(qvl_stage_e::CLEANUP));
   // Fixes the last stage at 8, which makes the 9 used below the first value without a name. A new
   // stage at the end needs both numbers changed, and the same holds for 11 and 12 in the brace
   // stages.
   EXPECT_EQ(8u, static_cast<unsigned>(qvl_stage_e::CLEANUP));
   EXPECT_STREQ("?????", get_qvl_stage_name(static_cast<qvl_stage_e>(9)));

   EXPECT_STREQ("NONE", get_brace_stage_name(brace_stage_e::NONE));
   EXPECT_STREQ("WOD_SEMI", get_brace_stage_name(brace_stage_e::WOD_SEMI));
   EXPECT_STREQ("CATCH_WHEN", get_brace_stage_name(brace_stage_e::CATCH_WHEN));
   EXPECT_EQ(11u, static_cast<unsigned>(brace_stage_e::CATCH_WHEN));
   EXPECT_STREQ("?????", get_brace_stage_name(static_cast<brace_stage_e>(12)));
}


TEST(Encodings, Names)
{
   EXPECT_STREQ("ASCII", get_char_encoding_name(ENC_ASCII));
   EXPECT_STREQ("BYTES", get_char_encoding_name(ENC_BYTE));
   EXPECT_STREQ("UTF-8", get_char_encoding_name(ENC_UTF8));
   EXPECT_STREQ("UTF-16-LE", get_char_encoding_name(ENC_UTF16_LE));
   EXPECT_STREQ("UTF-16-BE", get_char_encoding_name(ENC_UTF16_BE));
}


TEST(Languages, ValuesAndTest)
{
   EXPECT_EQ(0x1u, LANG_C);
   EXPECT_EQ(0x100u, LANG_ECMA);
   EXPECT_EQ(0x17Fu, LANG_ALL_BUT_PAWN);
   // LANG_ALL covers the low twelve bits only, so flag bits such as LANG_FLAG_PP at 0x8000 stay
   // outside it.
   EXPECT_EQ(0xFFFu, LANG_ALL);
   EXPECT_EQ(0x8000u, LANG_FLAG_PP);

   cpd.lang_flags = LANG_CPP;
   // One shared bit is enough: only LANG_CPP is set, yet asking for C++ or OC together succeeds.
   EXPECT_TRUE(language_is_set(LANG_CPP | LANG_OC));
   EXPECT_FALSE(language_is_set(LANG_C));

   cpd.lang_flags = LANG_FLAG_HEADER | LANG_OC | LANG_CPP;   // "C-Header"
   EXPECT_EQ(0x2022u, cpd.lang_flags);
   EXPECT_TRUE(language_is_set(LANG_CPP));
   EXPECT_TRUE(language_is_set(LANG_OC));
   EXPECT_FALSE(language_is_set(LANG_JAVA));
}


TEST(PcfFlags, Values)
{
   EXPECT_EQ(0x1ULL, static_cast<unsigned long long>(PCF_IN_PREPROC));
   EXPECT_EQ(0x10000ULL, static_cast<unsigned long long>(PCF_IN_DECLTYPE));
   EXPECT_EQ(0x400000000000ULL, static_cast<unsigned long long>(PCF_WF_IF));
   EXPECT_EQ(0x800000000000ULL, static_cast<unsigned long long>(PCF_ONE_LINER_TOO_WIDE));
   // The context flags are the lowest 17 bits, 0 to 16, with PCF_IN_DECLTYPE at 0x10000 as the
   // highest of them. A context flag added elsewhere would fall outside this mask.
   EXPECT_EQ(0x1FFFFULL, static_cast<unsigned long long>(PCF_CONTEXT_FLAGS));
   EXPECT_EQ(PCF_VAR_1ST | PCF_VAR_DEF, PCF_VAR_1ST_DEF);

   // The 47 names belong to bits 0 to 46, and a name's index is its bit number.
   // PCF_ONE_LINER_TOO_WIDE is bit 47 and so has no name.
   ASSERT_EQ(47u, PCF_NAME_COUNT);
   EXPECT_STREQ("IN_PREPROC", pcf_names[0]);
   EXPECT_STREQ("STMT_START", pcf_names[18]);
   EXPECT_STREQ("WF_IF", pcf_names[46]);
}


TEST(PcfFlags, Text)
{
   EXPECT_EQ("[0x0:]", pcf_flags_str(pcf_flags_t()));
   // Names come out in rising bit order, whatever the order in which the flags were combined.
   EXPECT_EQ("[0x400000000001:IN_PREPROC,WF_IF]", pcf_flags_str(PCF_WF_IF | PCF_IN_PREPROC));
   // A bit without a name still shows in the hex value, while the list after the colon stays
   // empty.
   EXPECT_EQ("[0x800000000000:]", pcf_flags_str(PCF_ONE_LINER_TOO_WIDE));
   EXPECT_EQ("[0x6:IN_STRUCT,IN_ENUM]", pcf_flags_str(PCF_IN_ENUM | PCF_IN_STRUCT));

   pcf_flags_t all = ~pcf_flags_t();
   std::string text = pcf_flags_str(all);

   EXPECT_EQ(0u, text.find("[0xffffffffffffffff:IN_PREPROC,IN_STRUCT,"));
   // All 64 bits are set, but the list must stop at WF_IF, the last named bit, and not read on
   // past the name table.
   EXPECT_NE(std::string::npos, text.find(",IN_LAMBDA,WF_IF]"));
}


TEST(PcfFlags, SetOperations)
{
   pcf_flags_t set = PCF_IN_STRUCT | PCF_IN_ENUM;

   EXPECT_EQ(0x6u, set.raw());
   EXPECT_TRUE(set.test(PCF_IN_STRUCT));
   EXPECT_TRUE(set.test(PCF_IN_STRUCT | PCF_IN_ENUM));
   EXPECT_FALSE(set.test(PCF_IN_STRUCT | PCF_IN_PREPROC));
   // test() asks whether every bit of the mask is present, so an empty mask always passes.
   // test_any() with a mask needs just one common bit, and without one it asks whether the set
   // holds anything.
   EXPECT_TRUE(set.test(PCF_NONE));
   EXPECT_TRUE(set.test_any());
   EXPECT_TRUE(set.test_any(PCF_IN_ENUM | PCF_IN_PREPROC));
   EXPECT_FALSE(set.test_any(PCF_IN_PREPROC));
   EXPECT_TRUE(static_cast<bool>(set));
   EXPECT_FALSE(!set);
   EXPECT_TRUE(set == (PCF_IN_ENUM | PCF_IN_STRUCT));
   EXPECT_TRUE(set != PCF_IN_ENUM);
   EXPECT_EQ(0x6u, static_cast<std::uint64_t>(set));

   pcf_flags_t empty;

   EXPECT_TRUE(!empty);
   EXPECT_FALSE(empty.test_any());
   EXPECT_EQ(~0ULL, (~empty).raw());

   // From here the set changes step by step: 0x6 loses IN_STRUCT and becomes 0x4, then gains
   // STMT_START, bit 18, and becomes 0x40004. Masking with the context flags, 0x1FFFF, brings it
   // back to 0x4.
   set &= ~PCF_IN_STRUCT;
   EXPECT_EQ(PCF_IN_ENUM, set);
   set |= PCF_STMT_START;
   EXPECT_EQ(PCF_IN_ENUM | PCF_STMT_START, set);
   EXPECT_EQ(PCF_STMT_START, set & PCF_STMT_START);
   EXPECT_EQ(PCF_STMT_START, set & ~PCF_IN_ENUM);
   EXPECT_EQ(PCF_IN_ENUM, set & PCF_CONTEXT_FLAGS);
   EXPECT_EQ(PCF_IN_ENUM, (set ^ pcf_flags_t(PCF_STMT_START)));
   // The bit number wraps at 64, because shifting a 64-bit value by its full width is undefined in
   // C++.
   EXPECT_EQ(pcf_bit(0), pcf_bit(64));
   EXPECT_EQ(PCF_WF_IF, pcf_bit(46));

   // Uses the result of & directly as a condition, the way callers test a flag, so the conversion
   // to bool has to work without a cast.
   if (set & PCF_IN_ENUM)
   {
      SUCCEED();
   }
   else
   {
      ADD_FAILURE() << "contextual conversion";
   }
}


TEST(Chunk, NewAndReset)
{
   chunk_t pc;

   EXPECT_EQ(nullptr, pc.next);
   EXPECT_EQ(nullptr, pc.prev);
   EXPECT_EQ(nullptr, pc.parent());
   EXPECT_EQ(nullptr, pc.align().next);
   EXPECT_EQ(nullptr, pc.align().ref);
   EXPECT_EQ(nullptr, pc.align().start);
   EXPECT_FALSE(pc.align().right_align);
   EXPECT_EQ(0u, pc.align().star_style);
   EXPECT_EQ(0, pc.align().gap);
   EXPECT_EQ(nullptr, pc.indent().ref);
   EXPECT_EQ(0, pc.indent().delta);
   EXPECT_EQ(CT_NONE, pc.type);
   EXPECT_EQ(CT_NONE, pc.parent_type);
   EXPECT_EQ(0u, pc.orig_line);
   EXPECT_EQ(0u, pc.orig_col);
   EXPECT_EQ(0u, pc.orig_col_end);
   EXPECT_EQ(0u, pc.orig_prev_sp);
   EXPECT_TRUE(!pc.flags);
   EXPECT_EQ(0u, pc.column);
   EXPECT_EQ(0u, pc.column_indent);
   EXPECT_EQ(0u, pc.nl_count);
   EXPECT_EQ(0u, pc.fill_column());
   EXPECT_EQ(0u, pc.level);
   EXPECT_EQ(0u, pc.brace_level);
   // The one field here whose default is not zero, null or empty. Clearing the record to zero
   // bytes would therefore not be a correct reset.
   EXPECT_EQ(999u, pc.pp_level);
   EXPECT_FALSE(pc.after_tab);
   EXPECT_EQ(nullptr, pc.tracking());
   EXPECT_EQ(0u, pc.len());
   ASSERT_NE(nullptr, pc.text());
   EXPECT_STREQ("", pc.text());

   chunk_t other;

   // Each field is moved away from its default first, otherwise the checks after reset() would
   // pass even if it did nothing. The gap goes through edit_align(), so the side record is covered
   // too.
   pc.next        = &other;
   pc.type        = CT_WORD;
   pc.parent_type = CT_FUNC_DEF;
   pc.orig_line   = 3;
   pc.pp_level    = 1;
   pc.level       = 2;
   pc.flags       = PCF_IN_ENUM;
   pc.edit_align().gap   = 4;
   pc.after_tab   = true;
   pc.str         = "word";
   pc.reset();
   EXPECT_EQ(nullptr, pc.next);
   EXPECT_EQ(CT_NONE, pc.type);
   EXPECT_EQ(CT_NONE, pc.parent_type);
   EXPECT_EQ(0u, pc.orig_line);
   EXPECT_EQ(999u, pc.pp_level);
   EXPECT_EQ(0u, pc.level);
   EXPECT_TRUE(!pc.flags);
   EXPECT_EQ(0, pc.align().gap);
   EXPECT_FALSE(pc.after_tab);
   EXPECT_EQ(0u, pc.len());
   EXPECT_STREQ("", pc.text());
}


// A big file holds millions of chunks: every byte of the record costs
// megabytes, and the walks that read a few fields of each chunk touch one
// cache line per chunk only while the fields they test share the first one.
TEST(Chunk, RecordStaysCompact)
{
   EXPECT_LE(sizeof(chunk_t), 128u);        // two cache lines: the pool's slot
   EXPECT_LE(sizeof(qvl_text), 48u);
   EXPECT_EQ(2u, sizeof(c_token_t));

   struct hot_field
   {
      const char  *name;
      // Compared with 64 to see whether the field fits the first cache line whole. Four bytes at
      // offset 60 end at 64 and pass, while the same field at offset 62 would end at 66 and fail.
      std::size_t end;   // offset just past the field
   };
   const hot_field hot[] = {
      { "next",        offsetof(chunk_t, next) + sizeof(chunk_t::next) },
      { "prev",        offsetof(chunk_t, prev) + sizeof(chunk_t::prev) },
      { "flags",       offsetof(chunk_t, flags) + sizeof(chunk_t::flags) },
      { "type",        offsetof(chunk_t, type) + sizeof(chunk_t::type) },
      { "parent_type", offsetof(chunk_t, parent_type) + sizeof(chunk_t::parent_type) },
      { "level",       offsetof(chunk_t, level) + sizeof(chunk_t::level) },
      { "brace_level", offsetof(chunk_t, brace_level) + sizeof(chunk_t::brace_level) },
      { "pp_level",    offsetof(chunk_t, pp_level) + sizeof(chunk_t::pp_level) },
      { "orig_line",   offsetof(chunk_t, orig_line) + sizeof(chunk_t::orig_line) },
   };

   for (const hot_field &hf : hot)
   {
      EXPECT_LE(hf.end, 64u) << hf.name;
   }
}


TEST(Chunk, LengthCountsCodePoints)
{
   chunk_t pc;

   pc.str.clear();
   pc.str.append(0xE9);        // one code point, two UTF-8 bytes
   EXPECT_EQ(1u, pc.len());
   // U+00E9 is stored as the bytes C3 A9, so strlen gives 2 where len() gives 1. Column arithmetic
   // has to use len().
   EXPECT_EQ(2u, std::strlen(pc.text()));

   pc.str = "\n";
   EXPECT_EQ(1u, pc.len());
   // A newline is shown as the visible symbol U+2424, three bytes in UTF-8, although the chunk
   // still counts as one character long.
   EXPECT_STREQ("\xE2\x90\xA4", pc.text());
}


TEST(Chunk, CopyKeepsEveryField)
{
   chunk_t a;
   chunk_t b;

   a.next      = &b;
   a.prev      = &b;
   a.set_parent(&b);
   a.type      = CT_STRING;
   a.orig_line = 12;
   a.orig_col  = 5;
   a.column    = 9;
   a.flags     = PCF_IN_PREPROC | PCF_STMT_START;
   a.edit_align().ref = &b;
   a.str       = "\"text\"";

   chunk_t copy(a);

   // The links are copied as plain pointers. The copy points at its neighbours but they do not
   // point back, so copying alone does not insert a chunk into a list.
   EXPECT_EQ(&b, copy.next);
   EXPECT_EQ(&b, copy.prev);
   EXPECT_EQ(&b, copy.parent());
   EXPECT_EQ(&b, copy.align().ref);
   EXPECT_EQ(CT_STRING, copy.type);
   EXPECT_EQ(12u, copy.orig_line);
   EXPECT_EQ(5u, copy.orig_col);
   EXPECT_EQ(9u, copy.column);
   EXPECT_EQ(PCF_IN_PREPROC | PCF_STMT_START, copy.flags);
   EXPECT_STREQ("\"text\"", copy.text());

   // The text is a value: changing the copy leaves the source alone.
   copy.str.append('x');
   EXPECT_STREQ("\"text\"", a.text());

   chunk_t assigned;

   assigned = a;
   EXPECT_EQ(&b, assigned.next);
   EXPECT_EQ(12u, assigned.orig_line);
   EXPECT_STREQ("\"text\"", assigned.text());
}


// The aligner, indenter and tracking scratch lives in a side record that a
// chunk gets on the first write: a copy must still behave as if the fields
// were the chunk's own, and reset and destruction must give the record back.
TEST(Chunk, SideRecordIsCopiedNotShared)
{
   chunk_t a;
   chunk_t b;

   EXPECT_FALSE(a.extra.present());
   EXPECT_EQ(nullptr, a.align().next);
   EXPECT_EQ(0u, a.fill_column());
   // Setters compare against the default before creating a record, so clearing a value that was
   // never set costs no memory.
   a.set_fill_column(0);
   a.set_tracking(nullptr);
   a.set_parent(nullptr);
   EXPECT_FALSE(a.extra.present());   // writing the defaults creates nothing

   a.edit_align().next = &b;
   a.edit_align().gap  = 3;
   a.edit_indent()     = chunk_indent_t{ &b, -2 };
   a.set_fill_column(7);
   a.set_parent(&b);
   ASSERT_TRUE(a.extra.present());

   struct copy_case
   {
      const char *how;
      bool       assign_over_record;   // the target had a record of its own
   };
   const copy_case cases[] = { { "copy constructor", false }, { "assignment", false }, { "assignment over a record", true } };

   for (const copy_case &cc : cases)
   {
      SCOPED_TRACE(cc.how);
      chunk_t target;

      if (cc.assign_over_record)
      {
         // Gives the target a record with another value, so the assignment has to replace existing
         // contents and not just fill an empty slot.
         target.edit_align().gap = 99;
      }
      chunk_t copy(a);

      if (std::string(cc.how) != "copy constructor")
      {
         target = a;
         // In the assignment cases the values pass through two assignments, from a to target and
         // then to copy, so the checks below cover both steps at once.
         copy   = target;
      }
      EXPECT_EQ(&b, copy.align().next);
      EXPECT_EQ(3, copy.align().gap);
      EXPECT_EQ(&b, copy.indent().ref);
      EXPECT_EQ(-2, copy.indent().delta);
      EXPECT_EQ(7u, copy.fill_column());
      EXPECT_EQ(&b, copy.parent());

      // Writes to the copy and then reads the source. If both pointed at one record, a would now
      // show gap 5 instead of 3.
      copy.edit_align().gap = 5;
      copy.set_fill_column(1);
      copy.set_parent(&copy);
      EXPECT_EQ(&b, a.parent());
      EXPECT_EQ(3, a.align().gap);
      EXPECT_EQ(7u, a.fill_column());
   }

   // assigning a chunk without a record drops the record
   chunk_t plain;
   chunk_t holder(a);

   holder = plain;
   EXPECT_FALSE(holder.extra.present());
   EXPECT_EQ(0, holder.align().gap);

   // self-assignment keeps the values
   chunk_t &self = a;

   // An assignment that released the target's record before reading the source would lose the gap
   // of 3 here, since both are the same chunk.
   a = self;
   EXPECT_EQ(3, a.align().gap);

   a.reset();
   EXPECT_FALSE(a.extra.present());
   EXPECT_EQ(nullptr, a.indent().ref);
   EXPECT_EQ(nullptr, a.parent());
   EXPECT_EQ(0u, a.fill_column());
}


// Chunks duplicated into the list and deleted again hand their side records
// back: thousands of cycles leave every new record with the default values.
TEST(Chunk, SideRecordsAreRecycledClean)
{
   chunk_t proto;

   proto.edit_align().gap = 4;
   proto.set_fill_column(9);

   // Repeats the cycle so that later rounds can be served from storage that earlier rounds gave
   // back, which a single round would not show.
   for (int round = 0; round < 3; round++)
   {
      std::vector<chunk_t *> made;

      for (int idx = 0; idx < 5000; idx++)
      {
         made.push_back(chunk_dup(&proto));
      }
      EXPECT_EQ(4, made.back()->align().gap);

      for (chunk_t *pc : made)
      {
         chunk_del(pc);   // never linked: only the storage goes back
      }
      chunk_t fresh;

      // edit_align() makes the chunk take a record, possibly one just returned by a deleted copy.
      // Leftovers would show up as the prototype's gap of 4 or fill column of 9.
      EXPECT_EQ(0, fresh.edit_align().gap);
      EXPECT_EQ(0u, fresh.fill_column());
   }
}


// Unlike the side record's other values, the tracking list is shared: a copy takes over the
// pointer, and an entry added through one chunk is visible through the other. The chunks do not
// own the list, so whoever created it must delete it once, after its last use.
TEST(Chunk, TrackingListIsShared)
{
   track_list *list = new track_list;
   {
      chunk_t source;

      source.set_tracking(list);
      chunk_t copy;
      copy = source;
      copy.tracking()->push_back(track_item(1, "sp_arith"));
      ASSERT_EQ(1u, source.tracking()->size());
      EXPECT_STREQ("sp_arith", (*source.tracking())[0].second);
   }
   // Destroying both chunks left the list alive.
   list->push_back(track_item(2, "sp_assign"));
   EXPECT_EQ(2u, list->size());
   delete list;

   chunk_t plain;
   chunk_t plain_copy(plain);

   EXPECT_EQ(nullptr, plain_copy.tracking());
}


TEST(Chunk, ElidedTextFollowsTheOption)
{
   chunk_t     pc;
   char        buf[chunk_t::ELIDED_BUF_SIZE];
   std::string long_text(100, 'x');

   pc.str = long_text;
   quorvel::options::debug_truncate = 0;
   // A limit of 0 switches shortening off. The check compares addresses, not characters: the
   // chunk's own text is returned and the buffer is not used.
   EXPECT_EQ(pc.text(), pc.elided_text(buf));

   quorvel::options::debug_truncate = 40;
   pc.str = std::string(40, 'y');
   // A text exactly as long as the limit is still returned as it is; shortening starts one
   // character later.
   EXPECT_EQ(pc.text(), pc.elided_text(buf));

   pc.str = std::string(100, 'z');
   const char *result = pc.elided_text(buf);

   EXPECT_EQ(buf, result);
   // The suffix is 30 characters long. With 100 characters, at least limit + 30, the first 40 are
   // kept and the suffix is added on top, giving 70.
   EXPECT_EQ(std::string(40, 'z') + " ... <The string is truncated>", result);
   EXPECT_EQ(70u, std::strlen(result));

   pc.str = std::string(50, 'w');
   result = pc.elided_text(buf);
   // With 50 characters, fewer than limit + 30, the suffix has to fit within the limit: 40 - 30
   // leaves 10 characters of text and a total of 40. The result is then never longer than the
   // original.
   EXPECT_EQ(std::string(10, 'w') + " ... <The string is truncated>", result);
   EXPECT_EQ(40u, std::strlen(result));
   // The option is global, so it goes back to 0 to keep the limit from reaching tests that run
   // later.
   quorvel::options::debug_truncate = 0;
}


TEST(Chunk, ElideSmallLimitsStayInTheBuffer)
{
   // A guard region after the buffer must stay untouched for every limit below 30.
   const char suffix[] = " ... <The string is truncated>";

   for (std::size_t limit = 1; limit < 30; limit++)
   {
      // The lengths run from limit + 1 to limit + 39, crossing limit + 30, where the number of
      // kept characters changes.
      for (std::size_t len = limit + 1; len < limit + 40; len++)
      {
         char              storage[chunk_t::ELIDED_BUF_SIZE + 64];
         const std::string text(len, 'q');

         std::memset(storage, 0x5A, sizeof(storage));
         const char *result = elide_text(text.c_str(), limit, storage);

         ASSERT_EQ(storage, result);

         for (std::size_t idx = chunk_t::ELIDED_BUF_SIZE; idx < sizeof(storage); idx++)
         {
            ASSERT_EQ(0x5A, storage[idx]) << "limit " << limit << " len " << len;
         }
         const std::string out  = result;
         // Below a limit of 30 there is no room for the suffix, and limit - 30 would be negative,
         // so nothing of the text is kept. With limit 5, a length of 34 gives the suffix alone and
         // a length of 35 keeps 5 characters before it.
         const std::size_t keep = (len >= limit + 30) ? limit : 0;

         EXPECT_EQ(std::string(keep, 'q') + suffix, out) << "limit " << limit << " len " << len;
      }
   }
}


TEST(Chunk, ElideLargestLimitFits)
{
   char              buf[chunk_t::ELIDED_BUF_SIZE];
   const std::string text(2000, 'm');
   const char        *result = elide_text(text.c_str(), 960, buf);

   // 960 kept characters plus the 30 of the suffix. Raising the largest limit means the buffer
   // must grow with it.
   EXPECT_EQ(990u, std::strlen(result));     // 991 bytes with the NUL
   EXPECT_EQ(text.c_str(), elide_text(text.c_str(), 2000, buf));
}


TEST(RunState, InitialValues)
{
   // A fresh record, not the global one: other tests format text through the global one.
   const auto fresh = std::make_unique<cp_data_t>();
   // The record lives on the heap because its al array alone has 8000 entries, a lot to place on
   // the stack.
   const cp_data_t &rs = *fresh;

   EXPECT_EQ(nullptr, rs.bout);
   EXPECT_EQ(nullptr, rs.output_stream);
   EXPECT_EQ(0, rs.last_char);
   EXPECT_FALSE(rs.check);
   EXPECT_EQ(qvl_stage_e::TOKENIZE, rs.stage);
   EXPECT_EQ(0, rs.check_failures);
   EXPECT_EQ(0, rs.error_count);
   EXPECT_TRUE(rs.filename.empty());
   EXPECT_TRUE(rs.file_header.raw.empty());
   EXPECT_TRUE(rs.reflow_fold_regex_file.data.empty());
   EXPECT_FALSE(rs.lang_fixed);
   EXPECT_FALSE(rs.processing_disabled);
   EXPECT_EQ(0u, rs.column);
   EXPECT_EQ(0u, rs.pending_spaces);
   EXPECT_EQ(0, rs.ifdef_over_whole_file);
   EXPECT_FALSE(rs.frag);
   EXPECT_EQ(0u, rs.frag_offset);
   EXPECT_EQ(0u, rs.line_end_counts[0]);
   EXPECT_EQ(0u, rs.line_end_counts[2]);
   EXPECT_EQ(0u, rs.newline.size());
   EXPECT_EQ(0, rs.at_line_start);
   EXPECT_EQ(CT_NONE, rs.directive_type);
   EXPECT_EQ(0, rs.changes);
   EXPECT_EQ(0u, rs.al_cnt);
   // Looks at the far end of the array, so clearing only its first entries would not be enough.
   EXPECT_EQ(0u, rs.al[quorvel::limits::AL_SIZE - 1].col);
   EXPECT_EQ(8000u, sizeof(rs.al) / sizeof(rs.al[0]));
   EXPECT_EQ(ENC_ASCII, rs.enc);
   EXPECT_EQ(0, rs.level);
   EXPECT_EQ(nullptr, rs.dump_file);
   EXPECT_EQ(nullptr, rs.tracking_file);
}


TEST(RunState, FileMemStartsEmpty)
{
   file_mem fm;

   EXPECT_TRUE(fm.raw.empty());
   EXPECT_TRUE(fm.data.empty());
   EXPECT_FALSE(fm.bom);
   EXPECT_EQ(ENC_ASCII, fm.enc);
   EXPECT_EQ(0, fm.times.modtime);
}
