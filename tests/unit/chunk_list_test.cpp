/**
 * Tests of the chunk list: storage and editing, navigation and search,
 * the chunk predicates, the character and tab-stop helpers, and the column
 * distance of space_col_align.
 */
#include "chunk_list.h"
#include "logger.h"
#include "options.h"
#include "quorvel.h"
#include "space.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>


namespace
{

// --- a bare node type for the list template ---------------------------

struct Node
{
   // ListManager links objects through their own next and prev members, so a type needs no more
   // than these two to be used in it.
   Node *next = nullptr;
   Node *prev = nullptr;
   int  id    = 0;
};


// Follows the next links only, so it can't notice a wrong prev link; tests pair it with
// links_are_sound. The ids have one digit, which keeps the joined string unambiguous.
std::string order_of(const ListManager<Node> &lst)
{
   std::string res;

   for (Node *nd = lst.GetHead(); nd != nullptr; nd = nd->next)
   {
      res += std::to_string(nd->id);
   }
   return(res);
}


//! The links agree in both directions and with head and tail.
template<class T>
::testing::AssertionResult links_are_sound(const ListManager<T> &lst)
{
   // Holds the object visited last. For an empty list it stays null, and the tail must then be
   // null too.
   T *prev = nullptr;

   for (T *cur = lst.GetHead(); cur != nullptr; cur = cur->next)
   {
      if (cur->prev != prev)
      {
         return(::testing::AssertionFailure() << "broken prev link");
      }
      prev = cur;
   }

   // Also catches a chain that ends too early, for then the last object reached is not the tail.
   if (lst.GetTail() != prev)
   {
      return(::testing::AssertionFailure() << "tail is not the last object");
   }
   return(::testing::AssertionSuccess());
}


class ListManagerTest : public ::testing::Test
{
protected:
   void SetUp() override
   {
      for (int idx = 0; idx < 5; idx++)
      {
         // Ids start at 1, so nodes[k] has the id k + 1 and the list reads "12345".
         nodes[idx].id = idx + 1;
         lst.AddTail(&nodes[idx]);
      }
   }

   // Declared before lst and thus destroyed after it, so the nodes are still there while the list
   // goes away.
   Node              nodes[5];
   ListManager<Node> lst;
};


TEST_F(ListManagerTest, BuildsAndPops)
{
   EXPECT_EQ("12345", order_of(lst));
   // The three pops take out the head, the tail and an object in the middle, which each mend
   // different links.
   lst.Pop(&nodes[0]);
   lst.Pop(&nodes[4]);
   lst.Pop(&nodes[2]);
   EXPECT_EQ("24", order_of(lst));
   EXPECT_TRUE(links_are_sound(lst));
   // A popped object has both links cleared, so nothing leads from it back into the list.
   EXPECT_EQ(nullptr, nodes[2].next);
   EXPECT_EQ(nullptr, nodes[2].prev);

   // popping an unlinked object or null changes nothing
   lst.Pop(&nodes[2]);
   lst.Pop(nullptr);
   EXPECT_EQ("24", order_of(lst));

   lst.Pop(&nodes[1]);
   lst.Pop(&nodes[3]);
   // Taking out the last object has to reset both ends; a pointer left in either would lead to an
   // object that is no longer linked.
   EXPECT_EQ(nullptr, lst.GetHead());
   EXPECT_EQ(nullptr, lst.GetTail());

   // Adding to an empty list must set the tail as well as the head.
   lst.AddHead(&nodes[2]);
   EXPECT_EQ(&nodes[2], lst.GetHead());
   EXPECT_EQ(&nodes[2], lst.GetTail());
}


TEST_F(ListManagerTest, AddAfterAndBeforeMoveLinkedObjects)
{
   // The object is taken out of its old place first, so moving it within the list needs no Pop by
   // the caller.
   lst.AddAfter(&nodes[0], &nodes[4]);     // 1 to the end
   EXPECT_EQ("23451", order_of(lst));
   lst.AddBefore(&nodes[4], &nodes[1]);    // 5 to the front
   EXPECT_EQ("52341", order_of(lst));
   EXPECT_TRUE(links_are_sound(lst));

   // null and self references change nothing
   lst.AddAfter(&nodes[2], nullptr);
   lst.AddAfter(nullptr, &nodes[2]);
   // An object placed next to itself has to be left alone: unlinking it first would take away the
   // very place it should go to.
   lst.AddAfter(&nodes[2], &nodes[2]);
   lst.AddBefore(&nodes[2], &nodes[2]);
   EXPECT_EQ("52341", order_of(lst));
   EXPECT_TRUE(links_are_sound(lst));
}


TEST_F(ListManagerTest, SwapCases)
{
   struct
   {
      // a and b are ids, not array indexes. Neighbours are a case of their own, because each one's
      // link points to the other and a plain exchange of links would make an object point to
      // itself.
      int         a, b;
      const char *expected;
   } const cases[] =
   {
      { 2, 3, "13245" },   // neighbours
      { 3, 2, "13245" },   // neighbours, other order
      { 1, 4, "42315" },   // head with a distant one
      { 4, 1, "42315" },
      { 5, 1, "52341" },   // head and tail
      { 1, 2, "21345" },   // head and its neighbour
      { 4, 5, "12354" },   // tail and its neighbour
      { 3, 3, "12345" },   // itself
   };

   for (const auto &cs : cases)
   {
      ListManager<Node> tmp;
      Node              nds[5];

      for (int idx = 0; idx < 5; idx++)
      {
         nds[idx].id = idx + 1;
         tmp.AddTail(&nds[idx]);
      }
      // Ids start at 1, so the array index is one less.
      tmp.Swap(&nds[cs.a - 1], &nds[cs.b - 1]);
      EXPECT_EQ(cs.expected, order_of(tmp)) << cs.a << " <-> " << cs.b;
      EXPECT_TRUE(links_are_sound(tmp)) << cs.a << " <-> " << cs.b;

      // nds is declared after tmp and destroyed before it, so the list is emptied while its nodes
      // still exist.
      while (tmp.GetHead() != nullptr)
      {
         tmp.Pop(tmp.GetHead());
      }
   }
}


// --- the chunk list ----------------------------------------------------

class ChunkListTest : public ::testing::Test
{
protected:
   void SetUp() override
   {
      // The tests change these fields of the global cpd, so TearDown needs the values found here.
      saved_lang  = cpd.lang_flags;
      saved_stage = cpd.stage;
      saved_frag  = cpd.frag_offset;
      // The chunk list is global too. Chunks left over by another test would shift each order and
      // count checked below, so the test stops right here.
      ASSERT_EQ(nullptr, chunk_get_head()) << "a previous test left chunks behind";
   }


   // Undoes all the global changes in one place, which also works when a failed ASSERT ends a test
   // halfway.
   void TearDown() override
   {
      test_support::clear_chunk_list();
      cpd.lang_flags  = saved_lang;
      cpd.stage       = saved_stage;
      cpd.frag_offset = saved_frag;
      quorvel::options::use_form_feed_no_more_as_whitespace_character = false;
   }


   //! A template chunk that may enter the list.
   static chunk_t make(c_token_t type, const char *text, size_t line = 1, size_t col = 1)
   {
      chunk_t tmp;

      tmp.type         = type;
      tmp.str          = text;
      tmp.orig_line    = line;
      // Line, column and pp_level must be set, since an insert refuses a template that lacks one
      // of them.
      tmp.orig_col     = col;
      // The end column is the one just past the text: "be" at column 7 ends at 9.
      tmp.orig_col_end = col + tmp.len();
      tmp.pp_level     = 0;
      // A newline chunk stands for one line break unless a test raises the count.
      tmp.nl_count     = (type == CT_NEWLINE || type == CT_NL_CONT) ? 1 : 0;
      return(tmp);
   }


   //! Appends a chunk at the tail.
   static chunk_t *add(c_token_t type, const char *text, size_t level = 0,
                       pcf_flags_t flags = pcf_flags_t(), size_t line = 1, size_t col = 1)
   {
      chunk_t tmp = make(type, text, line, col);

      tmp.level = level;
      tmp.flags = flags;
      // A null reference here means the end of the list. The returned pointer is the list's own
      // copy, so the local template may go out of scope.
      return(chunk_add_before(&tmp, nullptr));
   }


   //! The texts of the list joined by blanks, newlines as "|".
   static std::string list_text()
   {
      std::string res;

      for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = pc->next)
      {
         if (!res.empty())
         {
            res += ' ';
         }
         // The stored text of a newline chunk is ignored, because tests make them both with and
         // without text.
         res += chunk_is_newline(pc) ? std::string("|") : std::string(pc->text());
      }
      return(res);
   }


   size_t      saved_lang  = 0;
   qvl_stage_e saved_stage = qvl_stage_e::TOKENIZE;
   uint32_t    saved_frag  = 0;
};


/** Captures what the logger writes at one severity while the object lives. */
class LogCapture
{
public:
   // Switches on the one severity and leaves the rest of the mask as it was. The old mask is read
   // first, as it is what the destructor puts back.
   explicit LogCapture(log_sev_t sev)
   {
      log_get_mask(m_mask);
      m_file = std::tmpfile();
      log_init(m_file);
      log_set_sev(sev, true);
   }


   // The order matters: pending text is flushed while the temporary file is still the target, then
   // the log is turned away from the file, and only then is the file closed. Closing it earlier
   // would leave the logger with a dead stream.
   ~LogCapture()
   {
      log_flush(true);
      log_init(stderr);
      log_set_mask(m_mask);
      std::fclose(m_file);
   }


   std::string text()
   {
      // Text still held by the logger is not in the file yet, so it has to be flushed before
      // reading.
      log_flush(false);
      return(test_support::read_stream(m_file));
   }

private:
   FILE       *m_file;
   log_mask_t m_mask;
};


TEST_F(ChunkListTest, InsertAtBothEndsAndAroundReference)
{
   chunk_t tmpl = make(CT_WORD, "b");

   // With a null reference, chunk_add_after inserts at the head and chunk_add_before at the tail.
   // In an empty list both come to the same.
   chunk_t *b = chunk_add_after(&tmpl, nullptr);   // only chunk

   EXPECT_EQ(b, chunk_get_head());
   EXPECT_EQ(b, chunk_get_tail());
   // The list stores a copy. The template stays unlinked, so it can be changed and used for the
   // next insert.
   EXPECT_NE(&tmpl, b);
   EXPECT_EQ(nullptr, tmpl.next);
   EXPECT_EQ(nullptr, tmpl.prev);

   tmpl.str = "a";
   chunk_t *a = chunk_add_after(&tmpl, nullptr);   // new head
   tmpl.str = "d";
   chunk_t *d = chunk_add_before(&tmpl, nullptr);  // new tail
   tmpl.str = "c";
   // The list grows from "a b d" to "a b c d" here, and the next insert puts x behind the head.
   chunk_add_before(&tmpl, d);
   tmpl.str = "x";
   chunk_add_after(&tmpl, a);

   EXPECT_EQ("a x b c d", list_text());
   EXPECT_EQ(a, chunk_get_head());
   EXPECT_EQ(d, chunk_get_tail());
   EXPECT_TRUE(links_are_sound(g_cl));
}


// One work chunk reused for every insert, as the tokenizer does: each
// inserted chunk keeps its own text, short, long or far beyond any inline
// room, whatever the work chunk holds afterwards, and all stand in order in
// front of the reference chunk.
TEST_F(ChunkListTest, ReusedTemplateLeavesEveryInsertedChunkItsOwnText)
{
   // Stays the last chunk throughout. Inserting in front of it each time keeps the new chunks in
   // the order of texts.
   chunk_t                  *ref = add(CT_SEMICOLON, ";");
   const std::string        long_word(70, 'L');
   const std::string        huge_comment = "/*" + std::string(5000, 'c') + "*/";
   // Short texts follow long ones on purpose: if the reused buffer leaked into a chunk, the
   // remains of the longer text would show up in the shorter one.
   const std::vector<std::string> texts  =
   {
      "a", "abcd", "abcde", long_word, "b", huge_comment, "", "fifteen_bytes__", "sixteen_bytes___", "c"
   };
   chunk_t                  work;
   std::vector<chunk_t *>   added;

   for (const std::string &text : texts)
   {
      work.reset();            // empties the text, keeps its buffers
      // The empty text becomes a newline chunk so that list_text shows it as "|" instead of two
      // blanks in a row.
      work.type      = text.empty() ? CT_NEWLINE : CT_WORD;
      work.orig_line = 1;
      work.orig_col  = 1;
      work.pp_level  = 0;
      work.str.append(text);
      added.push_back(chunk_add_before(&work, ref));
   }
   // Changing the template once more after the last insert shows whether a chunk still shares its
   // text with it.
   work.reset();
   work.str = "overwritten";

   ASSERT_EQ(texts.size(), added.size());

   for (std::size_t idx = 0; idx < texts.size(); idx++)
   {
      EXPECT_EQ(texts[idx], std::string(added[idx]->text())) << idx;
      EXPECT_EQ(texts[idx].size(), added[idx]->len()) << idx;
      EXPECT_NE(&work, added[idx]);
   }
   std::string expected;

   for (const std::string &text : texts)
   {
      // Each text brings its own blank behind it, so the ";" of the reference chunk can be added
      // directly.
      expected += (text.empty() ? std::string("|") : text) + " ";
   }
   EXPECT_EQ(expected + ";", list_text());
   EXPECT_EQ(ref, chunk_get_tail());
   EXPECT_EQ(added.front(), chunk_get_head());
   EXPECT_TRUE(links_are_sound(g_cl));
}


TEST_F(ChunkListTest, DuplicateIsUnlinkedFullCopy)
{
   chunk_t *a = add(CT_WORD, "a");
   chunk_t *b = add(CT_WORD, "b");

   // Values set after the insert, so the duplicate has to take them from the chunk as it is now.
   b->column   = 17;
   b->nl_count = 2;
   // All fields are copied except the links. The duplicate is in no list, so clearing the list
   // would not reach it and the caller has to delete it.
   chunk_t *cp = chunk_dup(b);

   EXPECT_EQ(nullptr, cp->next);
   EXPECT_EQ(nullptr, cp->prev);
   EXPECT_STREQ("b", cp->text());
   EXPECT_EQ(17u, cp->column);
   EXPECT_EQ(2u, cp->nl_count);
   EXPECT_EQ("a b", list_text());

   // an unlinked chunk is deleted like any other
   chunk_del(cp);
   // chunk_del takes the pointer by reference and sets it to null. Other pointers to the same
   // chunk are not changed.
   EXPECT_EQ(nullptr, cp);
   EXPECT_EQ(a, chunk_get_head());
}


TEST_F(ChunkListTest, DeleteHeadOnlyAndNull)
{
   chunk_t *a = add(CT_WORD, "a");
   chunk_t *b = add(CT_WORD, "b");

   chunk_del(a);
   EXPECT_EQ(nullptr, a);
   EXPECT_EQ(b, chunk_get_head());
   // The new head must not keep a link to the deleted chunk.
   EXPECT_EQ(nullptr, b->prev);

   chunk_del(b);
   EXPECT_EQ(nullptr, b);
   EXPECT_EQ(nullptr, chunk_get_head());
   EXPECT_EQ(nullptr, chunk_get_tail());

   // A named variable is needed, as chunk_del wants a pointer that it can write to.
   chunk_t *none = nullptr;

   chunk_del(none);
   EXPECT_EQ(nullptr, none);
}


TEST_F(ChunkListTest, ManyChunksSurviveReuseOfFreedStorage)
{
   // more chunks than one storage block holds, with deletions in between,
   // so freed room is handed out again
   for (int round = 0; round < 3; round++)
   {
      for (int idx = 0; idx < 1500; idx++)
      {
         add(CT_NUMBER, std::to_string(idx).c_str());
      }
      int      count = 0;
      chunk_t *pc    = chunk_get_head();

      while (pc != nullptr)
      {
         // Read before the deletion, since pc may not be used after it.
         chunk_t *next = pc->next;

         // Deletes the first, third, fifth chunk and so on, which leaves gaps spread over the
         // whole storage.
         if ((count++ % 2) == 0)
         {
            chunk_del(pc);
         }
         pc = next;
      }
   }
   EXPECT_TRUE(links_are_sound(g_cl));
   size_t count = 0;

   for (chunk_t *pc = chunk_get_head(); pc != nullptr; pc = pc->next)
   {
      count++;
   }
   // Each round adds 1500 and deletes every other chunk, starting with the first: 1500 leaves 750,
   // 2250 leaves 1125, and 2625 loses 1313 and leaves 1312.
   EXPECT_EQ(1312u, count);
}


using ChunkListDeathTest = ChunkListTest;


// The suite name is an alias of the normal fixture. GoogleTest runs suites ending in DeathTest
// ahead of the others, which suits tests that start a child process.
TEST_F(ChunkListDeathTest, InsertingUnpositionedTemplateIsFatal)
{
   chunk_t tmpl;    // pp_level, line and column all unset

   // The three checks run in a fixed order: pp_level, line, column. The test fills in one value at
   // a time, so each call gets past the former check and fails at the next. The number in the
   // message is matched by a pattern, as it varies with the source.
   EXPECT_EXIT(chunk_add_after(&tmpl, nullptr), ::testing::ExitedWithCode(70),
               "chunk_add\\([0-9]+\\): pp_level is not set");

   tmpl.pp_level = 0;
   EXPECT_EXIT(chunk_add_before(&tmpl, nullptr), ::testing::ExitedWithCode(70),
               "chunk_add\\([0-9]+\\): no line number");

   tmpl.orig_line = 3;
   EXPECT_EXIT(chunk_add_after(&tmpl, nullptr), ::testing::ExitedWithCode(70),
               "chunk_add\\([0-9]+\\): no column number");

   // nothing was inserted by the refused calls in this process
   EXPECT_EQ(nullptr, chunk_get_head());
}


TEST_F(ChunkListTest, InsertLogsOutsideTokenizerAndCleanup)
{
   LogCapture cap(LCHUNK);
   chunk_t    tmpl = make(CT_WORD, "quiet");

   // In the tokenizer and cleanup stages inserts are silent; the two made here must leave the log
   // empty.
   cpd.stage = qvl_stage_e::TOKENIZE;
   chunk_add_before(&tmpl, nullptr);
   cpd.stage = qvl_stage_e::CLEANUP;
   chunk_add_before(&tmpl, nullptr);
   EXPECT_EQ("", cap.text());

   cpd.stage = qvl_stage_e::OTHER;
   // A text of its own makes sure that the line found below belongs to this insert.
   tmpl.str  = "loud";
   chunk_add_before(&tmpl, nullptr);
   const std::string out = cap.text();

   // Ends at the comma after the type, so whatever follows on that log line is not checked.
   EXPECT_NE(std::string::npos, out.find("chunk_add(A): orig_line is 1, orig_col is 1, text() is 'loud', type is WORD,"));
   EXPECT_NE(std::string::npos, out.find("   @ after orig_line is 1"));
   EXPECT_NE(std::string::npos, out.find("   stage is OTHER"));
}


TEST_F(ChunkListTest, MoveAfterTakesColumnFromReference)
{
   chunk_t *a = add(CT_WORD, "alpha", 0, pcf_flags_t(), 1, 1);
   chunk_t *b = add(CT_WORD, "be", 0, pcf_flags_t(), 1, 7);
   chunk_t *c = add(CT_WORD, "c", 0, pcf_flags_t(), 1, 10);

   // The output column differs from the input column 1, so the checks can tell which of the two a
   // result was computed from: 5 + 5 + 1 = 11 for the output, 1 + 5 + 1 = 7 for the input.
   a->column       = 5;
   c->orig_prev_sp = 1;   // the blank before "c" in the input
   chunk_move_after(c, a);
   EXPECT_EQ("alpha c be", list_text());
   EXPECT_EQ(11u, c->column);    // "alpha" at 5, then the input's blank
   EXPECT_EQ(c->column, a->column + space_col_align(a, c));
   // its input place is one blank after "alpha" ends, not the output column
   EXPECT_EQ(7u, c->orig_col);
   // The end column has to move along with the start. "c" is one wide, so it ends at 8.
   EXPECT_EQ(c->orig_col + 1, c->orig_col_end);
   EXPECT_TRUE(links_are_sound(g_cl));
   (void)b;
}


TEST_F(ChunkListTest, MovedChunkKeepsAnInputGapToTheNeighbourItCrossedTo)
{
   struct move_case_t
   {
      const char  *what;
      std::size_t ref_idx;       // the chunk moved after: 0 "a", 1 the newline
      std::size_t b_col;         // input column of "b" on line 2
      std::size_t op_line;       // input line and column of the "-" moved
      std::size_t op_col;
      // 0 is not a column here but says that the output column is expected instead.
      std::size_t expected_orig_col;
   };
   // The first row places the "-" so that it ends one blank before "b": 5 - 1 - 1 = 3. The second
   // counts from the end of "a" at column 2 plus one blank, which is 3 again. In the last row 2 -
   // 1 - 1 gives 0, which is no valid column.
   const move_case_t cases[] =
   {
      // "a -" newline "b": the "-" goes after the newline, one blank before "b"
      { "after a newline",        1, 5, 1, 3, 3 },
      // "a" newline "- b": the "-" goes after "a", one blank after its end
      { "after the line before",  0, 3, 2, 1, 3 },
      // "a" and "-" touched in the input: nothing to keep
      { "touching its new left",  0, 5, 1, 2, 2 },
      // no room before "b" in column 2: the output column stands for it
      { "no room before",         1, 2, 1, 3, 0 },
   };

   for (const move_case_t &mc : cases)
   {
      // The rows share the global list, so the chunks of the row before have to go first.
      test_support::clear_chunk_list();
      // "a" "-" newline "b" when the "-" moves after the newline, "a" newline
      // "-" "b" when it moves after "a"
      chunk_t *a  = add(CT_WORD, "a", 0, pcf_flags_t(), 1, 1);
      chunk_t *op = nullptr;
      chunk_t *nl = nullptr;

      // The list must be in input order before the move, so the "-" is added in front of the
      // newline or behind it, depending on its line.
      if (mc.ref_idx == 1)
      {
         op = add(CT_ARITH, "-", 0, pcf_flags_t(), mc.op_line, mc.op_col);
         nl = add(CT_NEWLINE, "", 0, pcf_flags_t(), 1, 4);
      }
      else
      {
         nl = add(CT_NEWLINE, "", 0, pcf_flags_t(), 1, 2);
         op = add(CT_ARITH, "-", 0, pcf_flags_t(), mc.op_line, mc.op_col);
      }
      chunk_t *b = add(CT_WORD, "b", 0, pcf_flags_t(), 2, mc.b_col);

      chunk_move_after(op, (mc.ref_idx == 1) ? nl : a);
      EXPECT_EQ((mc.ref_idx == 1) ? "a | - b" : "a - | b", list_text()) << mc.what;

      // Read after the move, because op->column is set by it.
      const std::size_t expected = (mc.expected_orig_col != 0) ? mc.expected_orig_col : op->column;

      EXPECT_EQ(expected, op->orig_col) << mc.what;
      EXPECT_EQ(op->orig_col + 1, op->orig_col_end) << mc.what;
      // Only the column is adapted. The line still tells where the chunk stood in the input.
      EXPECT_EQ(mc.op_line, op->orig_line) << mc.what << ": the input line stays";
      (void)b;
   }

   // A run of chunks moved one by one keeps its own input gaps: "k=v" of
   // "(c, k=v" moved behind the "(" still touches, with the blank "k" had.
   test_support::clear_chunk_list();
   chunk_t *open = add(CT_PAREN_OPEN, "(", 0, pcf_flags_t(), 1, 1);
   add(CT_WORD, "c", 0, pcf_flags_t(), 1, 2);
   add(CT_COMMA, ",", 0, pcf_flags_t(), 1, 3);
   chunk_t *k = add(CT_WORD, "k", 0, pcf_flags_t(), 1, 5);
   chunk_t *eq = add(CT_ASSIGN, "=", 0, pcf_flags_t(), 1, 6);
   chunk_t *v = add(CT_WORD, "v", 0, pcf_flags_t(), 1, 7);

   k->orig_prev_sp = 1;
   // Each chunk is moved behind the one moved before it, whose input columns are already updated.
   // "(" ends at 2, so k goes to 3, "=" to 4 and v to 5.
   chunk_move_after(k, open);
   chunk_move_after(eq, k);
   chunk_move_after(v, eq);
   EXPECT_EQ("( k = v c ,", list_text());
   EXPECT_EQ(open->orig_col_end + 1, k->orig_col);
   // Equal end and start columns mean that the two touch, as they did in the input.
   EXPECT_EQ(k->orig_col_end, eq->orig_col);
   EXPECT_EQ(eq->orig_col_end, v->orig_col);
}


TEST_F(ChunkListTest, SelfReferencingEditsAreHarmless)
{
   chunk_t *a = add(CT_WORD, "a");
   chunk_t *b = add(CT_WORD, "b");

   // Values that a real move would overwrite, so an unwanted one becomes visible.
   b->column   = 9;
   b->orig_col = 4;
   chunk_move_after(b, b);
   chunk_move_after(nullptr, a);
   chunk_move_after(a, nullptr);
   chunk_swap(a, a);
   // Both chunks are on the same line, so there are no two lines to swap.
   chunk_swap_lines(a, b);
   chunk_set_parent(a, a);
   g_cl.AddBefore(a, a);

   EXPECT_EQ("a b", list_text());
   EXPECT_EQ(9u, b->column);
   EXPECT_EQ(4u, b->orig_col);
   // A chunk can't become its own parent, so the link stays unset.
   EXPECT_EQ(nullptr, a->parent());
   EXPECT_TRUE(links_are_sound(g_cl));
}


TEST_F(ChunkListTest, SwapLinesKeepsLineBreakCountsInPlace)
{
   add(CT_WORD, "a1");
   add(CT_WORD, "a2");
   chunk_t *nl_a = add(CT_NEWLINE, "\n");
   chunk_t *b1   = add(CT_WORD, "b1");
   chunk_t *nl_b = add(CT_NEWLINE, "\n");
   add(CT_WORD, "tail");

   // Different counts, so the test can see whether they follow the newline chunks or stay at their
   // place in the text.
   nl_a->nl_count = 3;
   nl_b->nl_count = 1;

   // Any chunk of a line can name it: a2 is passed here, which is not the first of its line, and
   // a1 moves too.
   chunk_swap_lines(chunk_get_head()->next, b1);
   EXPECT_EQ("b1 | a1 a2 | tail", list_text());
   // b keeps its newline chunk, which now carries the three line breaks
   EXPECT_EQ(nl_b, b1->next);
   EXPECT_EQ(3u, nl_b->nl_count);
   EXPECT_EQ(nl_a, chunk_get_tail()->prev);
   EXPECT_EQ(1u, nl_a->nl_count);
   EXPECT_TRUE(links_are_sound(g_cl));

   // swapping back, naming the later line first
   chunk_swap_lines(chunk_get_tail()->prev->prev, b1);
   EXPECT_EQ("a1 a2 | b1 | tail", list_text());
   // The larger count stays between the first and the second line, so nl_a gets its 3 back.
   EXPECT_EQ(3u, nl_a->nl_count);
   EXPECT_EQ(1u, nl_b->nl_count);

   // the same line twice changes nothing
   chunk_swap_lines(chunk_get_head(), chunk_get_head()->next);
   EXPECT_EQ("a1 a2 | b1 | tail", list_text());
   EXPECT_TRUE(links_are_sound(g_cl));
}


TEST_F(ChunkListTest, SwapLinesWithDistantAndUnterminatedLines)
{
   add(CT_WORD, "a");
   add(CT_NEWLINE, "\n");
   add(CT_WORD, "m");
   add(CT_NEWLINE, "\n");
   chunk_t *z = add(CT_WORD, "z1");

   add(CT_WORD, "z2");

   // the last line has no newline: the chunks move, the counts stay
   chunk_swap_lines(chunk_get_head(), z);
   EXPECT_EQ("z1 z2 | m | a", list_text());
   EXPECT_TRUE(links_are_sound(g_cl));
}


TEST_F(ChunkListTest, LoggedSettersChangeOnlyWhatTheyName)
{
   LogCapture cap(LSETFLG);

   // Two more severities on top of the one given to the capture. Its destructor puts back the
   // whole old mask, so these are switched off again as well.
   log_set_sev(LSETTYP, true);
   log_set_sev(LSETPAR, true);
   chunk_t *pc = add(CT_WORD, "x");

   cap.text();   // drop whatever the insert logged

   // changes nothing: nothing logged
   chunk_flags_set(pc, pcf_flags_t());
   chunk_flags_clr(pc, PCF_IN_ENUM);
   set_chunk_type(pc, CT_WORD);
   set_chunk_parent(pc, CT_NONE);
   // Setting no bits, clearing a bit that isn't set, or giving a type the chunk already has is not
   // a change and must leave the log empty.
   EXPECT_EQ("", cap.text());

   // a bit in both masks ends up set
   chunk_flags_upd(pc, PCF_IN_ENUM | PCF_IN_STRUCT, PCF_IN_ENUM);
   EXPECT_EQ(pcf_flags_t(PCF_IN_ENUM), pc->flags);
   chunk_flags_set(pc, PCF_IN_CLASS);
   chunk_flags_clr(pc, PCF_IN_ENUM);
   EXPECT_EQ(pcf_flags_t(PCF_IN_CLASS), pc->flags);
   const std::string flog = cap.text();

   EXPECT_NE(std::string::npos, flog.find("chunk_flags_set_real("));
   // The line gives the old flags, the changed bits and the result, joined as an exclusive or: 0 ^
   // 4 = 4.
   EXPECT_NE(std::string::npos, flog.find("0000000000000000^0000000000000004=0000000000000004"));

   set_chunk_type(pc, CT_TYPE);
   set_chunk_parent(pc, CT_FUNC_DEF);
   EXPECT_EQ(CT_TYPE, pc->type);
   EXPECT_EQ(CT_FUNC_DEF, get_chunk_parent_type(pc));
   const std::string tlog = cap.text();

   EXPECT_NE(std::string::npos, tlog.find("pc->type is WORD, pc->parent_type is NONE => *type is TYPE, *parent_type is NONE"));
   // Starts from TYPE, not WORD, because the type was changed by the call before.
   EXPECT_NE(std::string::npos, tlog.find("pc->type is TYPE, pc->parent_type is NONE => *type is TYPE, *parent_type is FUNC_DEF"));

   // null chunks are ignored
   chunk_flags_set(nullptr, PCF_IN_CLASS);
   set_chunk_type(nullptr, CT_TYPE);
   set_chunk_parent(nullptr, CT_TYPE);
   EXPECT_EQ(CT_NONE, get_chunk_parent_type(nullptr));
}


TEST_F(ChunkListTest, ParentLink)
{
   chunk_t *a = add(CT_PP_IF, "if");
   chunk_t *b = add(CT_PP_ENDIF, "endif");

   // Two different answers: CT_UNKNOWN when there is no chunk to ask, CT_PARENT_NOT_SET when the
   // chunk has no link.
   EXPECT_EQ(CT_UNKNOWN, get_type_of_the_parent(nullptr));
   EXPECT_EQ(CT_PARENT_NOT_SET, get_type_of_the_parent(b));
   chunk_set_parent(b, a);
   EXPECT_EQ(CT_PP_IF, get_type_of_the_parent(b));
   chunk_set_parent(b, nullptr);   // the link is never cleared
   chunk_set_parent(b, b);
   // Neither the null nor the self reference has replaced the first link.
   EXPECT_EQ(a, b->parent());
}


// --- navigation and search ----------------------------------------------

TEST_F(ChunkListTest, NullChunksAnswerNull)
{
   // With a chunk in the list, the null results must come from the null argument and not from an
   // empty list.
   add(CT_WORD, "a");
   EXPECT_EQ(nullptr, chunk_get_next(nullptr));
   EXPECT_EQ(nullptr, chunk_get_prev(nullptr, scope_e::PREPROC));
   EXPECT_EQ(nullptr, chunk_get_next_ncnnl(nullptr));
   EXPECT_EQ(nullptr, chunk_get_prev_nblank(nullptr));
   EXPECT_EQ(nullptr, chunk_get_next_type(nullptr, CT_WORD, ANY_LEVEL));
   EXPECT_EQ(nullptr, chunk_get_next_str(nullptr, "a", 1, ANY_LEVEL));
   EXPECT_EQ(nullptr, chunk_skip_to_match(nullptr));
   EXPECT_EQ(nullptr, chunk_skip_dc_member(nullptr));
   EXPECT_EQ(nullptr, chunk_get_pp_start(nullptr));
   EXPECT_EQ(nullptr, chunk_ppa_get_next_ncnnl(nullptr));
   EXPECT_EQ(nullptr, chunk_first_on_line(nullptr));
   EXPECT_EQ(nullptr, chunk_get_next_ncnnlnp(nullptr));
   EXPECT_FALSE(are_chunks_in_same_line(nullptr, chunk_get_head()));

   // no template: nothing is inserted
   EXPECT_EQ(nullptr, chunk_dup(nullptr));
   // A valid reference chunk doesn't help when there is no template to copy.
   EXPECT_EQ(nullptr, chunk_add_after(nullptr, chunk_get_head()));
   EXPECT_EQ(nullptr, chunk_add_before(nullptr, nullptr));
   EXPECT_EQ("a", list_text());
}


TEST_F(ChunkListTest, PreprocScope)
{
   // x ; <nl> # define X 1 <nl> y
   chunk_t *x      = add(CT_WORD, "x");
   chunk_t *semi   = add(CT_SEMICOLON, ";");
   // The newlines don't have PCF_IN_PREPROC. That flag decides what belongs to the directive, so
   // the newline that ends it lies outside.
   chunk_t *nl1    = add(CT_NEWLINE, "\n");
   chunk_t *hash   = add(CT_PREPROC, "#", 0, PCF_IN_PREPROC);
   chunk_t *define = add(CT_PP_DEFINE, "define", 0, PCF_IN_PREPROC);
   chunk_t *name   = add(CT_WORD, "X", 0, PCF_IN_PREPROC);
   chunk_t *one    = add(CT_NUMBER, "1", 0, PCF_IN_PREPROC);
   chunk_t *nl2    = add(CT_NEWLINE, "\n");
   chunk_t *y      = add(CT_WORD, "y");

   // inside: the directive ends at its last chunk
   EXPECT_EQ(nullptr, chunk_get_next(one, scope_e::PREPROC));
   EXPECT_EQ(nl2, chunk_get_next(one, scope_e::ALL));
   EXPECT_EQ(nullptr, chunk_get_prev(hash, scope_e::PREPROC));
   EXPECT_EQ(define, chunk_get_next(hash, scope_e::PREPROC));

   // outside: directives are passed over; the ending newline is outside
   EXPECT_EQ(nl2, chunk_get_next(nl1, scope_e::PREPROC));
   EXPECT_EQ(nl1, chunk_get_prev(nl2, scope_e::PREPROC));
   // The two scopes part here: PREPROC passes over both newlines and the directive to y, ALL stops
   // at the "#".
   EXPECT_EQ(y, chunk_get_next_ncnnl(semi, scope_e::PREPROC));
   EXPECT_EQ(hash, chunk_get_next_ncnnl(semi, scope_e::ALL));
   // any value other than ALL acts as PREPROC
   EXPECT_EQ(nl2, chunk_get_next(nl1, static_cast<scope_e>(7)));

   // the directive's first chunk
   for (chunk_t *pc : { hash, define, name, one })
   {
      // All chunks of a directive lead to its "#", including the "#" itself.
      EXPECT_EQ(hash, chunk_get_pp_start(pc));
   }
   EXPECT_EQ(nullptr, chunk_get_pp_start(x));
   // The newline behind a directive is not part of it, so it has no start to report.
   EXPECT_EQ(nullptr, chunk_get_pp_start(nl2));

   // out of a directive over its newline, onto the code after it
   EXPECT_EQ(define, chunk_ppa_get_next_ncnnl(hash));
   EXPECT_EQ(nl2, chunk_ppa_get_next_ncnnl(one));
   EXPECT_EQ(hash, chunk_ppa_get_next_ncnnl(semi));

   // ncnnlnp: outside skips the directive; inside stops at its end
   EXPECT_EQ(y, chunk_get_next_ncnnlnp(semi));
   EXPECT_EQ(semi, chunk_get_prev_ncnnlnp(y));
   // From the directive's last chunk the result is the newline that ends it, neither null nor y,
   // so a caller can tell that the directive is over.
   EXPECT_EQ(nl2, chunk_get_next_ncnnlnp(one));
   EXPECT_EQ(name, chunk_get_next_ncnnlnp(define));
}


TEST_F(ChunkListTest, SkipFormsNeverReturnTheirStart)
{
   chunk_t *a   = add(CT_WORD, "a");
   chunk_t *cmt = add(CT_COMMENT, "/* c */");
   chunk_t *nl  = add(CT_NEWLINE, "\n");
   chunk_t *ign = add(CT_IGNORED, "i");
   // Has an empty text, which is what makes it blank for the nblank forms.
   chunk_t *bl  = add(CT_VBRACE_OPEN, "");
   chunk_t *sq  = add(CT_TSQUARE, "[]");
   chunk_t *b   = add(CT_WORD, "b");

   // Passes the comment and the newline but stops at the ignored chunk.
   EXPECT_EQ(ign, chunk_get_next_ncnnl(a));
   EXPECT_EQ(nl, chunk_get_next_nc(a));
   EXPECT_EQ(cmt, chunk_get_next_nnl(a));
   EXPECT_EQ(nl, chunk_get_next_nl(a));
   // The search starts behind the given chunk, so a newline doesn't find itself.
   EXPECT_EQ(nullptr, chunk_get_next_nl(nl));
   EXPECT_EQ(nl, chunk_get_prev_nl(b));
   EXPECT_EQ(bl, chunk_get_next_ncnnl(ign));
   // Steps over the brace with the empty text and returns the "[]".
   EXPECT_EQ(sq, chunk_get_next_nblank(ign));
   EXPECT_EQ(b, chunk_get_next_nisq(bl));
   EXPECT_EQ(sq, chunk_get_next_nvb(ign));
   EXPECT_EQ(ign, chunk_get_prev_nvb(sq));
   // Unlike the form checked next, this one passes over CT_IGNORED as well and so gets back to a.
   EXPECT_EQ(a, chunk_get_prev_ncnnlni(bl));
   EXPECT_EQ(ign, chunk_get_prev_ncnnl(bl));
   EXPECT_EQ(a, chunk_get_prev_nc(nl));
   EXPECT_EQ(ign, chunk_get_prev_nblank(sq));
   EXPECT_EQ(cmt, chunk_get_prev_nnl(ign));
   EXPECT_EQ(nullptr, chunk_get_next_ncnnl(b));
}


TEST_F(ChunkListTest, TypeLevelAndTextSearches)
{
   // f ( ( a ) ) if iff
   chunk_t *f   = add(CT_WORD, "f", 0);
   chunk_t *po1 = add(CT_PAREN_OPEN, "(", 0);
   chunk_t *po2 = add(CT_PAREN_OPEN, "(", 1);
   add(CT_WORD, "a", 2);
   chunk_t *pc2 = add(CT_PAREN_CLOSE, ")", 1);
   chunk_t *pc1 = add(CT_PAREN_CLOSE, ")", 0);
   chunk_t *if1 = add(CT_IF, "if", 1);
   chunk_t *iff = add(CT_WORD, "iff", 0);
   chunk_t *if0 = add(CT_WORD, "if", 0);

   // Without a level the nearest closer is returned, which is the inner one. With level 0 the
   // search goes past it to the outer one.
   EXPECT_EQ(pc2, chunk_get_next_type(po1, CT_PAREN_CLOSE, ANY_LEVEL));
   EXPECT_EQ(pc1, chunk_get_next_type(po1, CT_PAREN_CLOSE, 0));
   // A negative level matches at whatever depth, as ANY_LEVEL does.
   EXPECT_EQ(pc2, chunk_get_next_type(po1, CT_PAREN_CLOSE, -5));
   EXPECT_EQ(po1, chunk_get_prev_type(pc1, CT_PAREN_OPEN, 0));
   EXPECT_EQ(nullptr, chunk_get_next_type(pc1, CT_PAREN_CLOSE, ANY_LEVEL));

   // The partner is the closer of the same level, so the nearer ")" at level 1 is passed over.
   // Matching therefore depends on the levels being right.
   EXPECT_EQ(pc1, chunk_skip_to_match(po1));
   EXPECT_EQ(pc2, chunk_skip_to_match(po2));
   EXPECT_EQ(po1, chunk_skip_to_match_rev(pc1));
   // A chunk that opens or closes nothing is returned as it is, so callers need not test for a
   // bracket first.
   EXPECT_EQ(f, chunk_skip_to_match(f));
   EXPECT_EQ(f, chunk_skip_to_match_rev(f));

   EXPECT_EQ(if1, chunk_get_next_str(f, "if", 2, ANY_LEVEL));
   EXPECT_EQ(if0, chunk_get_next_str(f, "if", 2, 0));    // not iff, not the one at level 1
   EXPECT_EQ(iff, chunk_get_next_str(f, "iff", 3, 0));
   // Backwards and limited to level 1, this passes iff at level 0 and finds the if inside.
   EXPECT_EQ(if1, chunk_get_prev_str(if0, "if", 2, 1));
   // The whole text has to match: "i" is a prefix of both "if" and "iff" but finds neither.
   EXPECT_EQ(nullptr, chunk_get_next_str(f, "i", 1, ANY_LEVEL));

   EXPECT_EQ(if1, chunk_search_next_cat(f, CT_IF));
   // if0 is a CT_WORD itself, but the search starts before it.
   EXPECT_EQ(iff, chunk_search_prev_cat(if0, CT_WORD));
}


TEST_F(ChunkListTest, MatchOfOtherBracketKinds)
{
   chunk_t *pp  = add(CT_PPAREN_OPEN, "(");
   chunk_t *lp  = add(CT_LPAREN_OPEN, "(");
   chunk_t *br  = add(CT_BRACE_OPEN, "{");
   chunk_t *sq  = add(CT_SQUARE_OPEN, "[");
   chunk_t *sqc = add(CT_SQUARE_CLOSE, "]");
   chunk_t *brc = add(CT_BRACE_CLOSE, "}");
   chunk_t *an  = add(CT_ANGLE_OPEN, "<");

   add(CT_LPAREN_CLOSE, ")");
   add(CT_PPAREN_CLOSE, ")");

   // These two opener types are handed back unchanged although closers of their kinds stand in the
   // list. A caller can't take the result for the partner without checking it.
   EXPECT_EQ(pp, chunk_skip_to_match(pp));
   EXPECT_EQ(lp, chunk_skip_to_match(lp));
   EXPECT_EQ(brc, chunk_skip_to_match(br));
   EXPECT_EQ(sqc, chunk_skip_to_match(sq));
   // An angle bracket is searched for, and null says that its closer is missing.
   EXPECT_EQ(nullptr, chunk_skip_to_match(an));   // opener without a closer
   EXPECT_EQ(br, chunk_skip_to_match_rev(brc));
}


TEST_F(ChunkListTest, SquareGroups)
{
   chunk_t *a = add(CT_WORD, "a");
   chunk_t *s = add(CT_SQUARE_OPEN, "[");

   add(CT_NUMBER, "1", 1);
   chunk_t *c = add(CT_SQUARE_CLOSE, "]");
   chunk_t *t = add(CT_TSQUARE, "[]");
   chunk_t *b = add(CT_WORD, "b");

   // Passes the whole group "[1]" and the "[]" behind it in one call, so several dimensions need
   // no loop in the caller.
   EXPECT_EQ(b, chunk_get_next_ssq(s));
   EXPECT_EQ(b, chunk_get_next_ssq(t));
   // Not on a square bracket, so nothing is skipped and the start comes back.
   EXPECT_EQ(b, chunk_get_next_ssq(b));
   // Backwards, the "]" leads to its "[", and so both groups are passed down to a.
   EXPECT_EQ(a, chunk_get_prev_ssq(t));
   EXPECT_EQ(a, chunk_get_prev_ssq(c));
   EXPECT_EQ(a, chunk_get_prev_ssq(a));
}


TEST_F(ChunkListTest, DoubleColonChains)
{
   // a :: b :: c ; d ; e ::
   chunk_t *a = add(CT_WORD, "a");

   add(CT_DC_MEMBER, "::");
   add(CT_WORD, "b");
   chunk_t *dc2 = add(CT_DC_MEMBER, "::");
   chunk_t *c   = add(CT_WORD, "c");

   add(CT_SEMICOLON, ";");
   chunk_t *d = add(CT_WORD, "d");

   add(CT_SEMICOLON, ";");
   chunk_t *e = add(CT_WORD, "e");

   add(CT_DC_MEMBER, "::");

   // Moves on as long as a "::" is followed by another name, so the result is the last name of the
   // chain.
   EXPECT_EQ(c, chunk_skip_dc_member(a));
   // Starting on a "::" works too and gives the same end.
   EXPECT_EQ(c, chunk_skip_dc_member(dc2));
   EXPECT_EQ(a, chunk_skip_dc_member_rev(c));
   EXPECT_EQ(d, chunk_skip_dc_member(d));
   // The "::" after e has nothing behind it. The chain has no last name, and the result is null
   // instead of e.
   EXPECT_EQ(nullptr, chunk_skip_dc_member(e));
}


TEST_F(ChunkListTest, LinesAndPositions)
{
   // a b <nl> <nl> c \ d
   chunk_t *a    = add(CT_WORD, "a", 0, pcf_flags_t(), 1, 1);
   chunk_t *b    = add(CT_WORD, "b", 0, pcf_flags_t(), 1, 3);
   chunk_t *nl1  = add(CT_NEWLINE, "\n", 0, pcf_flags_t(), 1, 4);
   chunk_t *nl2  = add(CT_NEWLINE, "\n", 0, pcf_flags_t(), 2, 1);
   chunk_t *c    = add(CT_WORD, "c", 0, pcf_flags_t(), 3, 1);
   chunk_t *cont = add(CT_NL_CONT, "\\\n", 0, pcf_flags_t(), 3, 3);
   chunk_t *d    = add(CT_WORD, "d", 0, pcf_flags_t(), 4, 1);

   EXPECT_EQ(a, chunk_first_on_line(a));
   EXPECT_EQ(a, chunk_first_on_line(b));
   // A newline counts to the line that it ends.
   EXPECT_EQ(a, chunk_first_on_line(nl1));
   // nl2 directly follows another newline, so it is the only chunk on an empty line and the first
   // on it.
   EXPECT_EQ(nl2, chunk_first_on_line(nl2));
   EXPECT_EQ(d, chunk_first_on_line(d));    // a continuation starts a line too

   EXPECT_FALSE(chunk_is_last_on_line(*a));
   EXPECT_TRUE(chunk_is_last_on_line(*b));
   EXPECT_FALSE(chunk_is_last_on_line(*c));  // followed by a continuation only
   EXPECT_TRUE(chunk_is_last_on_line(*d));   // the tail

   EXPECT_TRUE(are_chunks_in_same_line(a, b));
   EXPECT_FALSE(are_chunks_in_same_line(a, c));
   // A continuation doesn't separate lines for this check, though it counts as a newline between c
   // and d further down.
   EXPECT_TRUE(are_chunks_in_same_line(c, d));
   // Null as the second chunk means up to the end of the list, and no plain newline follows c.
   EXPECT_TRUE(are_chunks_in_same_line(c, nullptr));

   EXPECT_FALSE(chunk_is_newline_between(a, a));
   // The second chunk is not looked at itself, so ending on a newline gives false.
   EXPECT_FALSE(chunk_is_newline_between(a, nl1));
   EXPECT_TRUE(chunk_is_newline_between(a, c));
   // The first chunk is looked at, and nl1 is a newline itself.
   EXPECT_TRUE(chunk_is_newline_between(nl1, nl2));
   EXPECT_TRUE(chunk_is_newline_between(c, d));
   EXPECT_FALSE(chunk_is_newline_between(d, nullptr));

   EXPECT_EQ(0, chunk_compare_position(a, a));
   EXPECT_EQ(-1, chunk_compare_position(a, b));
   EXPECT_EQ(1, chunk_compare_position(d, c));
   chunk_t p29 = make(CT_WORD, "x", 2, 9);
   chunk_t p31 = make(CT_WORD, "y", 3, 1);

   EXPECT_EQ(-1, chunk_compare_position(&p29, &p31));
   EXPECT_EQ(1, chunk_compare_position(&p31, &p29));
   (void)cont;
}


// --- predicates --------------------------------------------------------

TEST_F(ChunkListTest, NullChunksAnswerFalseExceptTwo)
{
   EXPECT_FALSE(chunk_is_token(nullptr, CT_COMMA));
   // Null is false here as well, so chunk_is_not_token is not simply the opposite of
   // chunk_is_token.
   EXPECT_FALSE(chunk_is_not_token(nullptr, CT_COMMA));
   EXPECT_FALSE(chunk_is_comment(nullptr));
   EXPECT_FALSE(chunk_is_newline(nullptr));
   EXPECT_FALSE(chunk_is_blank(nullptr));
   EXPECT_FALSE(chunk_is_preproc(nullptr));
   EXPECT_FALSE(chunk_is_str(nullptr, "", 0));
   EXPECT_FALSE(chunk_is_word(nullptr));
   EXPECT_FALSE(chunk_is_addr(nullptr));
   EXPECT_FALSE(chunk_is_ptr_operator(nullptr));
   EXPECT_FALSE(chunk_is_forin(nullptr));
   EXPECT_FALSE(chunk_is_Doxygen_comment(nullptr));
   EXPECT_FALSE(chunk_is_colon(nullptr));
   // The two exceptions: two missing chunks count as being in the same directive state, and a
   // missing newline as one that may go.
   EXPECT_TRUE(chunk_same_preproc(nullptr, nullptr));
   EXPECT_TRUE(chunk_safe_to_del_nl(nullptr));
}


TEST_F(ChunkListTest, TypePredicates)
{
   struct
   {
      c_token_t type;
      // The rows show where the groups are uneven. CT_LPAREN_OPEN counts as an opener, but
      // CT_LPAREN_CLOSE is no closer, and the CT_PPAREN pair is in neither group. CT_UNION is both
      // type-like and in the class group, CT_ENUM_CLASS just in the latter.
      bool      paren_open, paren_close, type_like, colon, class_esu;
   } const cases[] =
   {
      { CT_PAREN_OPEN,    true,  false, false, false, false },
      { CT_LPAREN_OPEN,   true,  false, false, false, false },
      { CT_LPAREN_CLOSE,  false, false, false, false, false },
      { CT_PPAREN_OPEN,   false, false, false, false, false },
      { CT_PPAREN_CLOSE,  false, false, false, false, false },
      { CT_FPAREN_CLOSE,  false, true,  false, false, false },
      { CT_TPAREN_CLOSE,  false, true,  false, false, false },
      { CT_DC_MEMBER,     false, false, true,  false, false },
      { CT_UNION,         false, false, true,  false, true  },
      { CT_ENUM_CLASS,    false, false, false, false, true  },
      { CT_WHERE_COLON,   false, false, false, true,  false },
      { CT_CS_SQ_COLON,   false, false, false, true,  false },
      { CT_CASE_ELLIPSIS, false, false, false, false, false },
      { CT_WORD,          false, false, false, false, false },
   };

   for (const auto &cs : cases)
   {
      // The text is the same for all rows, because these predicates go by the type alone.
      chunk_t pc = make(cs.type, "x");

      EXPECT_EQ(cs.paren_open, chunk_is_paren_open(&pc)) << get_token_name(cs.type);
      EXPECT_EQ(cs.paren_close, chunk_is_paren_close(&pc)) << get_token_name(cs.type);
      EXPECT_EQ(cs.type_like, chunk_is_type(&pc)) << get_token_name(cs.type);
      EXPECT_EQ(cs.colon, chunk_is_colon(&pc)) << get_token_name(cs.type);
      EXPECT_EQ(cs.class_esu, chunk_is_class_enum_struct_union(&pc)) << get_token_name(cs.type);
   }
}


TEST_F(ChunkListTest, TextPredicates)
{
   chunk_t star   = make(CT_STAR, "*");
   // Has the text of a star but is an operator's name, so the type rules it out.
   chunk_t opstar = make(CT_OPERATOR_VAL, "*");
   chunk_t stars  = make(CT_ARITH, "**");
   chunk_t e_acu  = make(CT_WORD, "");
   chunk_t pub    = make(CT_ACCESS, "publicity");
   chunk_t word   = make(CT_WORD, "_x");
   chunk_t digit  = make(CT_NUMBER, "1x");
   chunk_t empty  = make(CT_VBRACE_OPEN, "");

   // Appended as a code point and stored as the two UTF-8 bytes C3 A9, so the chunk's text is
   // longer than one byte.
   e_acu.str.append(0xE9);     // one code point, two bytes

   EXPECT_TRUE(chunk_is_star(&star));
   EXPECT_FALSE(chunk_is_star(&opstar));
   EXPECT_FALSE(chunk_is_star(&stars));
   // The length is compared too: the first byte matches, but the text has two.
   EXPECT_FALSE(chunk_is_str(&e_acu, "\xC3", 1));
   EXPECT_TRUE(chunk_is_str(&stars, "**", 2));
   EXPECT_FALSE(chunk_is_str(&stars, "*", 1));
   EXPECT_TRUE(chunk_is_str_case(&pub, "PUBLICITY", 9));
   EXPECT_FALSE(chunk_is_str(&pub, "PUBLICITY", 9));
   // The first character decides whether a text is a word, so "_x" is one and "1x" is not.
   EXPECT_TRUE(chunk_is_word(&word));
   EXPECT_TRUE(chunk_is_word(&e_acu));
   EXPECT_FALSE(chunk_is_word(&digit));
   EXPECT_FALSE(chunk_is_word(&empty));
   EXPECT_TRUE(chunk_is_blank(&empty));

   cpd.lang_flags = LANG_CPP;
   EXPECT_TRUE(chunk_is_cpp_inheritance_access_specifier(&pub));
   // The same chunk now gives another answer, as the check also asks the global language flags for
   // C++.
   cpd.lang_flags = LANG_C;
   EXPECT_FALSE(chunk_is_cpp_inheritance_access_specifier(&pub));
}


TEST_F(ChunkListTest, DoxygenCommentLooksAtTheThirdByte)
{
   struct
   {
      // The byte after the two that open the comment decides: "/", "!" and "@" count, "*" and a
      // blank don't. "//" has no third byte and must not be read beyond its end.
      const char *text;
      bool       doxygen;
   } const cases[] =
   {
      { "/// x",  true  },
      { "//! x",  true  },
      { "/*! x",  true  },
      { "//@ x",  true  },
      { "/** x",  false },
      { "// x",   false },
      { "//",     false },
   };

   for (const auto &cs : cases)
   {
      chunk_t pc = make(CT_COMMENT_CPP, cs.text);

      EXPECT_EQ(cs.doxygen, chunk_is_Doxygen_comment(&pc)) << cs.text;
   }
   // The text alone is not enough; the chunk has to be a comment.
   chunk_t word = make(CT_WORD, "///");

   EXPECT_FALSE(chunk_is_Doxygen_comment(&word));
}


TEST_F(ChunkListTest, LanguageDependentOperators)
{
   chunk_t caret = make(CT_CARET, "^");
   chunk_t quest = make(CT_QUESTION, "?");

   cpd.lang_flags = LANG_CPP;
   // A caret counts as a kind of pointer in C++, while a question mark means nothing special
   // there.
   EXPECT_TRUE(chunk_is_msref(&caret));
   EXPECT_FALSE(chunk_is_nullable(&quest));
   EXPECT_TRUE(chunk_is_ptr_operator(&caret));

   cpd.lang_flags = LANG_CS;
   // In C# it is the other way round: the question mark marks a nullable type and is grouped with
   // the pointers.
   EXPECT_FALSE(chunk_is_msref(&caret));
   EXPECT_TRUE(chunk_is_nullable(&quest));
   EXPECT_TRUE(chunk_is_pointer_or_reference(&quest));
}


TEST_F(ChunkListTest, AddressOperatorInTemplates)
{
   // < & , & > &
   chunk_t *ao  = add(CT_ANGLE_OPEN, "<", 0, PCF_IN_TEMPLATE);
   // Directly after the "<" inside a template an "&" belongs to a type and takes no address.
   chunk_t *am1 = add(CT_AMP, "&", 0, PCF_IN_TEMPLATE);
   chunk_t *cm  = add(CT_COMMA, ",", 0, PCF_IN_TEMPLATE);
   // The same holds after a comma between template arguments.
   chunk_t *am2 = add(CT_AMP, "&", 0, PCF_IN_TEMPLATE);

   add(CT_ANGLE_CLOSE, ">");
   chunk_t *am3 = add(CT_AMP, "&");
   chunk_t *ref = add(CT_BYREF, "&&");
   chunk_t *opv = add(CT_OPERATOR_VAL, "&");

   EXPECT_FALSE(chunk_is_addr(am1));
   EXPECT_FALSE(chunk_is_addr(am2));
   // Behind the ">" and without the template flag, the "&" is an address operator again.
   EXPECT_TRUE(chunk_is_addr(am3));
   EXPECT_TRUE(chunk_is_addr(ref));
   // The "&" of an operator's name is no operator in use.
   EXPECT_FALSE(chunk_is_addr(opv));
   (void)ao;
   (void)cm;
}


TEST_F(ChunkListTest, ObjectiveCForIn)
{
   // for ( x in y )   and   for ( i ; ( in ) ) without CT_IN before the closer
   add(CT_FOR, "for");
   chunk_t *sp = add(CT_SPAREN_OPEN, "(");

   // The comment in front of the first name must not hide the "in" that follows.
   add(CT_COMMENT, "/* c */");
   add(CT_WORD, "x");
   add(CT_IN, "in");
   add(CT_WORD, "y");
   add(CT_SPAREN_CLOSE, ")");
   add(CT_FOR, "for");
   chunk_t *sp2 = add(CT_SPAREN_OPEN, "(");

   add(CT_WORD, "i");
   add(CT_SPAREN_CLOSE, ")");
   // Stands behind the closing parenthesis. The search has to end at that closer, or this "in"
   // would be counted to the second for.
   add(CT_IN, "in");

   cpd.lang_flags = LANG_OC;
   EXPECT_TRUE(chunk_is_forin(sp));
   EXPECT_FALSE(chunk_is_forin(sp2));
   cpd.lang_flags = LANG_CPP;
   // Has the same shape, but the form is recognized in Objective-C only.
   EXPECT_FALSE(chunk_is_forin(sp));
}


TEST_F(ChunkListTest, NewlineDeletionSafety)
{
   chunk_t *cpp = add(CT_COMMENT_CPP, "// c");
   chunk_t *nl1 = add(CT_NEWLINE, "\n");

   add(CT_PREPROC, "#", 0, PCF_IN_PREPROC);
   chunk_t *nl2 = add(CT_NEWLINE, "\n");
   chunk_t *w   = add(CT_WORD, "w");
   chunk_t *nl3 = add(CT_NEWLINE, "\n");

   add(CT_WORD, "v");

   // Joining the lines would pull the next one into the comment.
   EXPECT_FALSE(chunk_safe_to_del_nl(nl1));   // after a C++ comment
   // Joining here would make w a part of the directive.
   EXPECT_FALSE(chunk_safe_to_del_nl(nl2));   // between directive and code
   EXPECT_TRUE(chunk_safe_to_del_nl(nl3));
   // Neither chunk is in a directive, which is enough: they don't need to be neighbours.
   EXPECT_TRUE(chunk_same_preproc(cpp, w));
   // The chunk before nl2 is the "#", so one side lies inside a directive and the other outside.
   EXPECT_FALSE(chunk_same_preproc(nl2->prev, w));
}


// --- character and tab-stop helpers ------------------------------------

TEST_F(ChunkListTest, CharacterHelpersStayInRange)
{
   // The character functions of the C library accept EOF (-1) and 0 to 255. These values pass, and
   // whatever lies outside becomes 0.
   EXPECT_EQ(-1, qvl_fix_ctype(-1));
   EXPECT_EQ(0, qvl_fix_ctype(-2));
   EXPECT_EQ(255, qvl_fix_ctype(255));
   EXPECT_EQ(0, qvl_fix_ctype(256));

   // 12 is the form feed, which counts as white space until the option below turns that off.
   EXPECT_NE(0, qvl_isspace(12));
   quorvel::options::use_form_feed_no_more_as_whitespace_character = true;
   EXPECT_EQ(0, qvl_isspace(12));
   EXPECT_NE(0, qvl_isspace(' '));
   quorvel::options::use_form_feed_no_more_as_whitespace_character = false;

   EXPECT_EQ(0, qvl_isspace(0x2003));     // em space
   // A code point beyond the range gives 0 and not the unchanged letter, so the result can't be
   // used as a character without a check.
   EXPECT_EQ(0, qvl_toupper(0x3B1));      // Greek small alpha
   EXPECT_EQ('A', qvl_toupper('a'));
   EXPECT_EQ('z', qvl_tolower('Z'));
   // Within the range, yet not taken as a letter: only ASCII letters are expected to count.
   EXPECT_EQ(0, qvl_isalpha(0xE9));
   EXPECT_EQ(1, qvl_isdigit('7'));
   EXPECT_EQ(0, qvl_isdigit(0x10037));    // would be '7' if truncated to a byte
   EXPECT_NE(0, qvl_isxdigit('f'));
   EXPECT_NE(0, qvl_isalnum('9'));
}


TEST_F(ChunkListTest, TabStops)
{
   struct
   {
      // frag moves the first tab stop. With 0 the stops of width 8 lie at 1, 9, 17; with 5 they
      // lie at 5, 13, so column 1 goes to 5 and column 5 on to 13. A column of 0 is treated like
      // 1.
      size_t col, frag, expected;
   } const cases[] =
   {
      { 0, 0, 9  },
      { 1, 0, 9  },
      { 8, 0, 9  },
      { 9, 0, 17 },
      { 1, 5, 5  },
      { 5, 5, 13 },
   };

   for (const auto &cs : cases)
   {
      cpd.frag_offset = static_cast<uint32_t>(cs.frag);
      EXPECT_EQ(cs.expected, calc_next_tab_column(cs.col, 8)) << cs.col << "/" << cs.frag;
   }
   cpd.frag_offset = 0;
   // With a width of 2 the stops are 1, 3, 5. Column 3 is a stop already, and the next one is
   // returned.
   EXPECT_EQ(5u, calc_next_tab_column(3, 2));
   EXPECT_EQ(9u, next_tab_column(1));   // output_tab_size defaults to 8
}


// --- space_col_align ----------------------------------------------------

TEST_F(ChunkListTest, SpaceColAlignWidthAndGap)
{
   // "ab cd" on line 1, "ef" on line 2; the space rules keep the input
   // spacing between such chunks
   chunk_t *ab = add(CT_PP_IGNORE, "ab", 0, pcf_flags_t(), 1, 1);
   chunk_t *cd = add(CT_PP_IGNORE, "cd", 0, pcf_flags_t(), 1, 4);
   chunk_t *ef = add(CT_PP_IGNORE, "ef", 0, pcf_flags_t(), 2, 8);
   chunk_t *gh = add(CT_PP_IGNORE, "gh", 0, pcf_flags_t(), 2, 10);

   // The result is the width of the first chunk plus the blank: "ab" takes 2 columns and ends
   // before 3, and "cd" begins at 4.
   EXPECT_EQ(3u, space_col_align(ab, cd));   // a gap in the input line
   EXPECT_EQ(2u, space_col_align(cd, ef));   // different input lines: no blank
   // "ef" starts at 8 and ends before 10, where "gh" begins, so no blank is added to the width of
   // 2.
   EXPECT_EQ(2u, space_col_align(ef, gh));   // touching in the input

   // a chunk that asks for a forced blank gets one
   chunk_flags_set(ef, PCF_FORCE_SPACE);
   // The chunks touch in the input as before, so the third column comes from the flag alone.
   EXPECT_EQ(3u, space_col_align(ef, gh));
}


TEST_F(ChunkListTest, SpaceColAlignMultiLineChunk)
{
   chunk_t *str = add(CT_STRING_MULTI, "\"a\nbcdef\"", 0, pcf_flags_t(), 1, 1);
   chunk_t *nxt = add(CT_SEMICOLON, ";", 0, pcf_flags_t(), 2, 7);

   // The text spans two lines, so its length doesn't tell how far it reaches on the last one.
   // There the six characters from b to the closing quote fill columns 1 to 6 and end before 7,
   // which gives a width of 7 - 1 = 6.
   str->nl_count     = 1;
   str->orig_col_end = 7;
   EXPECT_EQ(6u, space_col_align(str, nxt));   // measured from the end column

   // an unknown end column measures nothing instead of wrapping around
   str->orig_col_end = 0;
   // The columns are unsigned, so 0 - 1 would otherwise become a huge distance.
   EXPECT_EQ(0u, space_col_align(str, nxt));
}

} // namespace
