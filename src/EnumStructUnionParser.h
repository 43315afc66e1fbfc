/**
 * @file EnumStructUnionParser.h
 * Parser of enum, struct, union and class declarations.
 */
#ifndef ENUM_STRUCT_UNION_PARSER_H_INCLUDED
#define ENUM_STRUCT_UNION_PARSER_H_INCLUDED

#include "quorvel_types.h"


//! Parses and marks one enum, struct, union or class declaration.
class EnumStructUnionParser
{
public:
   //! Parses the declaration whose keyword is start and marks its parts.
   void parse(chunk_t *start);
};

#endif /* ENUM_STRUCT_UNION_PARSER_H_INCLUDED */
