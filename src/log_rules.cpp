/**
 * @file log_rules.cpp
 * The rule traces and the shared sequence counter.
 */
#include "log_rules.h"

#include "quorvel.h"

#include <cstring>
#include <memory>
#include <vector>


namespace
{

std::size_t number = 0;   // the last number handed out by get_A_Number


/**
 * Owns every tracking list with its rule names: the lists are shared by the
 * chunks (and their copies) and live until the process ends.
 */
class tracking_store
{
public:
   ~tracking_store()
   {
      for (track_list *list : m_lists)
      {
         for (const track_item &item : *list)
         {
            delete[] item.second;
         }
         delete list;
      }
   }

   track_list *create()
   {
      m_lists.push_back(new track_list);
      return(m_lists.back());
   }

private:
   std::vector<track_list *> m_lists;
};

tracking_store g_tracking_store;

} // namespace


std::size_t get_A_Number()
{
   number++;
   return(number);
}


void log_rule2_on(const char *func, std::size_t line, const char *rule, chunk_t *first, chunk_t *second)
{
   LOG_FUNC_ENTRY();

   if (second == nullptr || first == nullptr || second->type == CT_NEWLINE)
   {
      return;
   }
   LOG_FMT(LSPACE, "%s(%zu): first->orig_line is %u, first->orig_col is %u, first->text() is '%s', [%s/%s] <===>\n",
           func, line, first->orig_line, first->orig_col, first->text(),
           get_token_name(first->type), get_token_name(first->parent_type));
   LOG_FMT(LSPACE, "           second->orig_line is %u, second->orig_col is %u, second->text() is '%s', [%s/%s] :",
           second->orig_line, second->orig_col, second->text(),
           get_token_name(second->type), get_token_name(second->parent_type));
   LOG_FMT(LSPACE, " rule %s[line %zu]\n", rule, line);
}


void log_rule3_on(log_sev_t sev, const char *func, std::size_t line, const char *rule)
{
   log_fmt(sev, "log_rule(%s:%zu): rule is '%s'\n", get_unqualified_func_name(func), line, rule);
}


void log_rule4(const char *rule, chunk_t *pc)
{
   if (cpd.tracking_file == nullptr || pc == nullptr)
   {
      return;
   }

   if (pc->tracking() == nullptr)
   {
      pc->set_tracking(g_tracking_store.create());
      pc->tracking()->reserve(3);
   }
   // The list owns its copy of the rule name; lists live until the process ends.
   const std::size_t rule_len = std::strlen(rule);
   char              *copy    = new char[rule_len + 1];

   std::memcpy(copy, rule, rule_len + 1);
   const std::size_t a_number = get_A_Number();

   pc->tracking()->push_back(track_item(a_number, copy));
   LOG_FMT(LSPACE, "log_rule4(%d): rule is '%s', after '%s'', at line %u, tracking number is %zu, size is %zu\n",
           __LINE__, rule, pc->text(), pc->orig_line, a_number, pc->tracking()->size());
}
