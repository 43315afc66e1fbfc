/**
 * @file combine_fix_mark.h
 * Marking rules for functions, parameter lists, casts, variable
 * definitions, typedefs, constructors, lambdas and templates.
 */
#ifndef COMBINE_FIX_MARK_H_INCLUDED
#define COMBINE_FIX_MARK_H_INCLUDED

#include "chunk_list.h"
#include "ChunkStack.h"
#include "log_levels.h"
#include "quorvel_types.h"


/**
 * Decides what a name followed by '(' is: a call, a definition or a
 * prototype, a constructor or destructor written outside its class, a
 * variable built with constructor arguments, a function variable or a
 * function type; types the name, its parens and their contents, the
 * return type and the semicolon or body braces. Null does nothing.
 */
void mark_function(chunk_t *pc);

/**
 * Types the return type that ends at start (the chunk before a function
 * name) and gives its chunks parent_type (none for CT_NONE); fname serves
 * the logs only.
 */
void mark_function_return_type(chunk_t *fname, chunk_t *start, c_token_t parent_type);

/**
 * Marks the parameters of the list opened at start (the '(' or a chunk
 * before it): types, pointer and reference operators and names.
 */
void fix_fcn_def_params(chunk_t *start);

/**
 * Marks a C++ constructor or destructor; pc is the class name used as the
 * function name.
 */
void mark_cpp_constructor(chunk_t *pc);

/**
 * Marks one chunk of a C# constraint clause ('where T : class, new()');
 * flags is what the previous chunk of the clause handed on, the result is
 * what this chunk hands to the next.
 */
pcf_flags_t mark_where_chunk(chunk_t *pc, c_token_t parent_type, pcf_flags_t flags);

//! Decides whether '(...)(...)' around the ')' pc is a function type, variable or call.
bool mark_function_type(chunk_t *pc);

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

/**
 * Marks the parameter of a parameter list that cs holds (its chunks in
 * text order): the type words become types, the last word is the name;
 * cs is empty afterwards. Debug lines go to sev.
 */
void mark_variable_stack(ChunkStack &cs, log_sev_t sev);

/**
 * Marks the names of one declaration from its first name start on, with
 * their pointer and reference operators; returns where the scan stopped.
 */
chunk_t *mark_variable_definition(chunk_t *start);

//! Flags every chunk of the C++ lambda opened by the '[' square_open with PCF_IN_LAMBDA.
void mark_cpp_lambda(chunk_t *square_open);

//! Marks the member variables of the class, struct or union body opened by start.
void mark_struct_union_body(chunk_t *start);

#endif /* COMBINE_FIX_MARK_H_INCLUDED */
