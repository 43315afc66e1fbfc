/**
 * @file combine.h
 * The marking passes that give every token its final meaning.
 */
#ifndef QUORVEL_COMBINE_H_INCLUDED
#define QUORVEL_COMBINE_H_INCLUDED

#include "quorvel_types.h"


//! Gives the tokens their final meaning (functions, variables, casts, types ...).
void fix_symbols();

/**
 * The ordered rules that decide what one chunk pc, and the chunks around
 * it, mean. prev is the code chunk before pc and next the one after it,
 * both in preprocessor scope; none is null (a blank chunk stands in for a
 * missing neighbour).
 */
void do_symbol_check(chunk_t *prev, chunk_t *pc, chunk_t *next);

/**
 * Marks the operand list of 'asm <qualifier> ( ... )': colons become
 * CT_ASM_COLON, a '::' between two string operands is split into two.
 */
void flag_asm(chunk_t *pc);

/**
 * Java 'new Foo() {{ ... }}': joins the two adjacent opening braces at pc
 * and the two adjacent closing braces of their match into one chunk each,
 * with parent type CT_DOUBLE_BRACE.
 */
void check_double_brace_init(chunk_t *pc);

/**
 * Gives every comment its position as parent type: CT_COMMENT_WHOLE (alone
 * on its line), CT_COMMENT_END (after code), CT_COMMENT_START (before code)
 * or CT_COMMENT_EMBED (inside code).
 */
void mark_comments();


// The handlers below belong to the marking passes of return statements,
// Objective-C, C#, Java, wrap macros, define expressions, embedded SQL and
// assignment targets.

//! Handles every 'return' statement of the file (parens, newlines).
void process_returns();

//! Whether pc belongs to an Objective-C block.
bool is_oc_block(chunk_t *pc);

//! Marks the Objective-C class or protocol whose name pc is.
void handle_oc_class(chunk_t *pc);

//! Marks the Objective-C block literal that starts at the caret pc.
void handle_oc_block_literal(chunk_t *pc);

//! Marks an Objective-C block type whose caret pc follows a '('.
void handle_oc_block_type(chunk_t *pc);

//! Marks the Objective-C method declaration that starts at the '-' or '+' pc.
void handle_oc_message_decl(chunk_t *pc);

//! Marks the Objective-C message send opened by the '[' os.
void handle_oc_message_send(chunk_t *os);

//! Marks an Objective-C '@available(...)'.
void handle_oc_available(chunk_t *pc);

//! Marks an Objective-C '@property' declaration.
void handle_oc_property_decl(chunk_t *pc);

//! Marks a C# attribute statement opened by the '[' os.
void handle_cs_square_stmt(chunk_t *os);

//! Marks the C# property body opened by bro.
void handle_cs_property(chunk_t *bro);

//! Joins a C# array type '[ , ]' before a name.
void handle_cs_array_type(chunk_t *pc);

//! Folds a function or type wrap macro and its parenthesised name into pc.
void handle_wrap(chunk_t *pc);

//! Marks a prototype wrap macro.
void handle_proto_wrap(chunk_t *pc);

//! Marks a Java 'assert' statement.
void handle_java_assert(chunk_t *pc);

//! Gives the expression starts inside '#define', '#if' and '#elif' their flag.
void mark_define_expressions();


/**
 * The state of mark_define_expressions along its walk, for a walk that
 * takes every chunk from the head in order anyway: step(pc) marks pc as
 * that walk would. Only chunks inside directives get a mark.
 */
class define_expression_marker
{
public:
   void step(chunk_t *pc);

private:
   bool    m_in_body = false;     // inside the body of #define, #if or #elif
   bool    m_first   = false;     // nothing of the body marked yet
   chunk_t *m_prev   = nullptr;   // the chunk taken before (set whenever m_in_body is)
};

//! Marks an embedded SQL statement that starts at pc.
void mark_exec_sql(chunk_t *pc);

//! Marks what is assigned to by the assignment or brace pc.
void mark_lvalue(chunk_t *pc);

#endif /* QUORVEL_COMBINE_H_INCLUDED */
