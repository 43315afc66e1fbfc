/**
 * @file combine_fix_mark.h
 * Marking of functions, parameter lists, casts, variable definitions,
 * typedefs, templates, lambdas and constructors.
 */
#ifndef COMBINE_FIX_MARK_H_INCLUDED
#define COMBINE_FIX_MARK_H_INCLUDED

#include "quorvel_types.h"


//! Decides whether the word pc before '(' is a call, prototype, definition, ...
void mark_function(chunk_t *pc);

//! Decides whether '(...)(...)' around the ')' pc is a function type, variable or call.
bool mark_function_type(chunk_t *pc);

//! Marks the parameter list opened at or after start.
void fix_fcn_def_params(chunk_t *start);

//! Decides whether the '(' start opens a cast.
void fix_casts(chunk_t *start);

//! Marks a cast keyword such as 'static_cast<T>(x)'.
void fix_type_cast(chunk_t *start);

//! Marks the typedef that starts at the keyword start.
void fix_typedef(chunk_t *start);

//! Marks a variable definition at a statement start; the chunk to go on at.
chunk_t *fix_variable_definition(chunk_t *start);

//! Marks the use of a template function: the word pc and the '<' after it.
void mark_template_func(chunk_t *pc, chunk_t *pc_next);

//! Marks a C++ (and every other non-D language's) template declaration.
void handle_cpp_template(chunk_t *pc);

//! Marks a D template declaration.
void handle_d_template(chunk_t *pc);

//! Marks the C++ lambda whose capture list opens at sq_o, when it is one.
void handle_cpp_lambda(chunk_t *sq_o);

#endif /* COMBINE_FIX_MARK_H_INCLUDED */
