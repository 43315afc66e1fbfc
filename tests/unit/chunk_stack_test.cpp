/**
 * Tests of the chunk work list: numbering, stack and queue use, indexed
 * access, zapping with later compaction, and copying.
 */
#include "ChunkStack.h"
#include "quorvel_types.h"

#include <gtest/gtest.h>

#include <vector>


namespace
{

class ChunkStackTest : public ::testing::Test
{
protected:
   chunk_t pcs[5];

   //! The sequence numbers and chunk indexes of the entries, as "seq:idx ...".
   std::string dump(const ChunkStack &cs)
   {
      std::string res;

      for (size_t idx = 0; idx < cs.Len(); idx++)
      {
         const ChunkStack::Entry *ent = cs.Get(idx);

         if (!res.empty())
         {
            res += ' ';
         }
         res += std::to_string(ent->m_seqnum) + ":";
         res += (ent->m_pc == nullptr) ? std::string("-") : std::to_string(ent->m_pc - pcs);
      }
      return(res);
   }
};


TEST_F(ChunkStackTest, EmptyStackAnswersNull)
{
   ChunkStack cs;

   EXPECT_TRUE(cs.Empty());
   EXPECT_EQ(0u, cs.Len());
   EXPECT_EQ(nullptr, cs.Pop_Back());
   EXPECT_EQ(nullptr, cs.Pop_Front());
   EXPECT_EQ(nullptr, cs.Top());
   EXPECT_EQ(nullptr, cs.Get(0));
   EXPECT_EQ(nullptr, cs.GetChunk(0));
   cs.Zap(0);
   cs.Collapse();
   EXPECT_TRUE(cs.Empty());
}


TEST_F(ChunkStackTest, SequenceNumbersNeverGoDown)
{
   ChunkStack cs;

   cs.Push_Back(&pcs[0]);
   cs.Push_Back(&pcs[1]);
   cs.Push_Back(&pcs[2]);
   EXPECT_EQ("1:0 2:1 3:2", dump(cs));

   cs.Push_Back(&pcs[3], 2);     // an older number does not lower the counter
   cs.Push_Back(&pcs[4]);
   EXPECT_EQ("1:0 2:1 3:2 2:3 4:4", dump(cs));

   cs.Push_Back(&pcs[0], 10);
   cs.Push_Back(&pcs[1]);
   EXPECT_EQ(11u, cs.Top()->m_seqnum);

   // Reset keeps the counter, so numbering goes on across uses
   cs.Reset();
   EXPECT_TRUE(cs.Empty());
   cs.Push_Back(&pcs[2]);
   EXPECT_EQ("12:2", dump(cs));
}


TEST_F(ChunkStackTest, StackAndQueueUse)
{
   ChunkStack cs;

   for (chunk_t &pc : pcs)
   {
      cs.Push_Back(&pc);
   }
   EXPECT_EQ(&pcs[4], cs.Pop_Back());
   EXPECT_EQ(&pcs[0], cs.Pop_Front());
   EXPECT_EQ(&pcs[3], cs.Top()->m_pc);
   EXPECT_EQ(&pcs[1], cs.GetChunk(0));
   EXPECT_EQ(nullptr, cs.GetChunk(3));
   EXPECT_EQ(3u, cs.Len());
}


TEST_F(ChunkStackTest, ZapThenCollapse)
{
   ChunkStack cs;

   cs.Push_Back(&pcs[0]);
   cs.Push_Back(&pcs[1]);
   cs.Push_Back(&pcs[2]);

   cs.Zap(1);
   cs.Zap(7);     // past the end: nothing
   EXPECT_EQ(3u, cs.Len());
   EXPECT_EQ(nullptr, cs.GetChunk(1));
   EXPECT_EQ("1:0 2:- 3:2", dump(cs));

   cs.Collapse();
   EXPECT_EQ("1:0 3:2", dump(cs));

   // a pushed null behaves like a zapped entry; zapping everything empties it
   cs.Push_Back(nullptr);
   cs.Zap(0);
   cs.Collapse();
   EXPECT_EQ("3:2", dump(cs));
   cs.Zap(0);
   cs.Collapse();
   EXPECT_TRUE(cs.Empty());
   cs.Push_Back(&pcs[4]);
   EXPECT_EQ("5:4", dump(cs));
}


TEST_F(ChunkStackTest, SetMakesAnExactCopy)
{
   ChunkStack small;
   ChunkStack large;

   small.Push_Back(&pcs[0], 7);
   for (chunk_t &pc : pcs)
   {
      large.Push_Back(&pc);
   }

   ChunkStack grown;

   grown.Set(small);
   EXPECT_EQ("7:0", dump(grown));

   large.Set(small);       // onto a longer stack: exactly the other's entries
   EXPECT_EQ("7:0", dump(large));
   large.Push_Back(&pcs[1]);
   EXPECT_EQ("7:0 8:1", dump(large));   // the counter was copied too

   small.Set(large);       // onto a shorter one: it grows
   EXPECT_EQ("7:0 8:1", dump(small));
}


// Entries popped from the front must not show through any later operation.
TEST_F(ChunkStackTest, FrontPopsStayGoneForEveryOperation)
{
   ChunkStack cs;

   for (chunk_t &pc : pcs)
   {
      cs.Push_Back(&pc);
   }
   EXPECT_EQ(&pcs[0], cs.Pop_Front());
   EXPECT_EQ(&pcs[1], cs.Pop_Front());
   EXPECT_EQ("3:2 4:3 5:4", dump(cs));
   EXPECT_EQ(&pcs[2], cs.GetChunk(0));
   EXPECT_EQ(nullptr, cs.GetChunk(3));

   cs.Zap(0);
   cs.Zap(3);     // past the end of what is left: nothing
   cs.Collapse();
   EXPECT_EQ("4:3 5:4", dump(cs));

   ChunkStack copy;

   EXPECT_EQ(&pcs[3], cs.Pop_Front());
   copy.Set(cs);
   EXPECT_EQ("5:4", dump(copy));

   // emptied from the front, then filled again
   EXPECT_EQ(&pcs[4], cs.Pop_Front());
   EXPECT_TRUE(cs.Empty());
   EXPECT_EQ(nullptr, cs.Pop_Front());
   EXPECT_EQ(nullptr, cs.Top());
   cs.Push_Back(&pcs[0]);
   EXPECT_EQ("6:0", dump(cs));
   EXPECT_EQ(&pcs[0], cs.Pop_Back());
   EXPECT_TRUE(cs.Empty());
}


// A long queue that is never emptied: pushes and front pops keep their order.
TEST_F(ChunkStackTest, LongQueueKeepsItsOrder)
{
   ChunkStack            cs;
   std::vector<chunk_t *> model;   // what the queue holds, the oldest first
   size_t                popped = 0;

   for (size_t round = 0; round < 1000; round++)
   {
      cs.Push_Back(&pcs[round % 5]);
      model.push_back(&pcs[round % 5]);
      cs.Push_Back(&pcs[(round + 2) % 5]);
      model.push_back(&pcs[(round + 2) % 5]);
      ASSERT_EQ(model[popped], cs.Pop_Front());
      popped++;
      ASSERT_EQ(model.size() - popped, cs.Len());
      ASSERT_EQ(popped + 1, cs.Get(0)->m_seqnum);
      ASSERT_EQ(model[popped], cs.GetChunk(0));
   }
   EXPECT_EQ(2000u, cs.Top()->m_seqnum);
}

} // namespace
