/**
 * @file pcf_flags.h
 * The generic bit set quorvel::flags<E> and the chunk flags pcf_flag_e.
 */
#ifndef QUORVEL_PCF_FLAGS_H_INCLUDED
#define QUORVEL_PCF_FLAGS_H_INCLUDED

#include "log_levels.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>


namespace quorvel
{

/**
 * A set of the bits of an enumeration E: a plain copyable value holding one
 * raw integer of E's underlying type.
 */
template<typename E>
class flags
{
public:
   using enum_t = E;
   using int_t  = typename std::underlying_type<E>::type;

   template<typename T>
   using if_integral = typename std::enable_if<std::is_integral<T>::value, int>::type;

   constexpr flags() = default;

   constexpr flags(E e)
      : m_i{ static_cast<int_t>(e) }
   {
   }

   constexpr flags operator&(E e) const
   {
      return(from_raw(m_i & static_cast<int_t>(e)));
   }

   constexpr flags operator&(flags other) const
   {
      return(from_raw(m_i & other.m_i));
   }

   //! And with a plain integer mask (a complement or a mask constant).
   template<typename T, if_integral<T> = 0>
   constexpr flags operator&(T mask) const
   {
      return(from_raw(m_i & static_cast<int_t>(mask)));
   }

   template<typename T, if_integral<T> = 0>
   flags &operator&=(T mask)
   {
      m_i &= static_cast<int_t>(mask);
      return(*this);
   }

   flags &operator&=(flags other)
   {
      m_i &= other.m_i;
      return(*this);
   }

   constexpr flags operator|(E e) const
   {
      return(from_raw(m_i | static_cast<int_t>(e)));
   }

   constexpr flags operator|(flags other) const
   {
      return(from_raw(m_i | other.m_i));
   }

   flags &operator|=(E e)
   {
      m_i |= static_cast<int_t>(e);
      return(*this);
   }

   flags &operator|=(flags other)
   {
      m_i |= other.m_i;
      return(*this);
   }

   constexpr flags operator^(flags other) const
   {
      return(from_raw(m_i ^ other.m_i));
   }

   constexpr flags operator~() const
   {
      return(from_raw(static_cast<int_t>(~m_i)));
   }

   constexpr bool operator==(E e) const
   {
      return(m_i == static_cast<int_t>(e));
   }

   constexpr bool operator==(flags other) const
   {
      return(m_i == other.m_i);
   }

   constexpr bool operator!=(E e) const
   {
      return(m_i != static_cast<int_t>(e));
   }

   constexpr bool operator!=(flags other) const
   {
      return(m_i != other.m_i);
   }

   //! True when the set is not empty (contextual conversion only).
   constexpr explicit operator bool() const
   {
      return(m_i != 0);
   }

   constexpr bool operator!() const
   {
      return(m_i == 0);
   }

   //! The raw value as the enumeration.
   constexpr operator E() const
   {
      return(static_cast<E>(m_i));
   }

   //! The raw value as a plain integer.
   constexpr explicit operator int_t() const
   {
      return(m_i);
   }

   //! True when every bit of f is in the set (true for an empty f).
   constexpr bool test(flags f) const
   {
      return((m_i & f.m_i) == f.m_i);
   }

   //! True when the set is not empty.
   constexpr bool test_any() const
   {
      return(m_i != 0);
   }

   //! True when the set and other have a bit in common.
   constexpr bool test_any(flags other) const
   {
      return((m_i & other.m_i) != 0);
   }

   constexpr int_t raw() const
   {
      return(m_i);
   }

private:
   static constexpr flags from_raw(int_t raw)
   {
      flags result;

      result.m_i = raw;
      return(result);
   }

   int_t m_i = 0;
};

} // namespace quorvel


/**
 * The chunk flags: one bit each. Bits 0 to 46 have names (pcf_names),
 * bit 47 is in use without a name, bits 48 to 63 are never set.
 */
enum pcf_flag_e : std::uint64_t
{
   PCF_NONE                 = 0ULL,

   PCF_IN_PREPROC           = 0x1ULL, // bit 0
   PCF_IN_STRUCT            = 0x2ULL, // bit 1
   PCF_IN_ENUM              = 0x4ULL, // bit 2
   PCF_IN_FCN_DEF           = 0x8ULL, // bit 3
   PCF_IN_FCN_CALL          = 0x10ULL, // bit 4
   PCF_IN_SPAREN            = 0x20ULL, // bit 5
   PCF_IN_TEMPLATE          = 0x40ULL, // bit 6
   PCF_IN_TYPEDEF           = 0x80ULL, // bit 7
   PCF_IN_CONST_ARGS        = 0x100ULL, // bit 8
   PCF_IN_ARRAY_ASSIGN      = 0x200ULL, // bit 9
   PCF_IN_CLASS             = 0x400ULL, // bit 10
   PCF_IN_CLASS_BASE        = 0x800ULL, // bit 11
   PCF_IN_NAMESPACE         = 0x1000ULL, // bit 12
   PCF_IN_FOR               = 0x2000ULL, // bit 13
   PCF_IN_OC_MSG            = 0x4000ULL, // bit 14
   PCF_IN_WHERE_SPEC        = 0x8000ULL, // bit 15
   PCF_IN_DECLTYPE          = 0x10000ULL, // bit 16
   PCF_FORCE_SPACE          = 0x20000ULL, // bit 17
   PCF_STMT_START           = 0x40000ULL, // bit 18
   PCF_EXPR_START           = 0x80000ULL, // bit 19
   PCF_DONT_INDENT          = 0x100000ULL, // bit 20
   PCF_ALIGN_START          = 0x200000ULL, // bit 21
   PCF_WAS_ALIGNED          = 0x400000ULL, // bit 22
   PCF_VAR_TYPE             = 0x800000ULL, // bit 23
   PCF_VAR_DEF              = 0x1000000ULL, // bit 24
   PCF_VAR_1ST              = 0x2000000ULL, // bit 25
   PCF_VAR_INLINE           = 0x4000000ULL, // bit 26
   PCF_RIGHT_COMMENT        = 0x8000000ULL, // bit 27
   PCF_OLD_FCN_PARAMS       = 0x10000000ULL, // bit 28
   PCF_LVALUE               = 0x20000000ULL, // bit 29
   PCF_ONE_LINER            = 0x40000000ULL, // bit 30
   PCF_EMPTY_BODY           = 0x80000000ULL, // bit 31
   PCF_ANCHOR               = 0x100000000ULL, // bit 32
   PCF_PUNCTUATOR           = 0x200000000ULL, // bit 33
   PCF_INSERTED             = 0x400000000ULL, // bit 34
   PCF_LONG_BLOCK           = 0x800000000ULL, // bit 35
   PCF_OC_BOXED             = 0x1000000000ULL, // bit 36
   PCF_KEEP_BRACE           = 0x2000000000ULL, // bit 37
   PCF_OC_RTYPE             = 0x4000000000ULL, // bit 38
   PCF_OC_ATYPE             = 0x8000000000ULL, // bit 39
   PCF_WF_ENDIF             = 0x10000000000ULL, // bit 40
   PCF_IN_QT_MACRO          = 0x20000000000ULL, // bit 41
   PCF_IN_FCN_CTOR          = 0x40000000000ULL, // bit 42
   PCF_IN_TRY_BLOCK         = 0x80000000000ULL, // bit 43
   PCF_INCOMPLETE           = 0x100000000000ULL, // bit 44
   PCF_IN_LAMBDA            = 0x200000000000ULL, // bit 45
   PCF_WF_IF                = 0x400000000000ULL, // bit 46
   PCF_ONE_LINER_TOO_WIDE   = 0x800000000000ULL, // bit 47

   //! The context flags, bits 0 to 16: a chunk created beside another copies these.
   PCF_CONTEXT_FLAGS        = 0x1FFFFULL,
   //! PCF_VAR_1ST | PCF_VAR_DEF, tested and set together.
   PCF_VAR_1ST_DEF          = 0x3000000ULL,
};

using pcf_flags_t = quorvel::flags<pcf_flag_e>;

//! Two chunk flags or-ed together form a set.
constexpr pcf_flags_t operator|(pcf_flag_e a, pcf_flag_e b)
{
   return(pcf_flags_t(a) | b);
}

//! Number of entries of pcf_names (bits 0 to 46).
constexpr std::size_t PCF_NAME_COUNT = 47;

//! The names of the chunk flags without the "PCF_" prefix, indexed by bit number.
extern const char *const pcf_names[PCF_NAME_COUNT];

//! The flag 1 << (n mod 64).
constexpr pcf_flag_e pcf_bit(std::size_t n)
{
   return(static_cast<pcf_flag_e>(1ULL << (n % 64)));
}

//! The text form "[0x%llx:NAME,NAME]" of a flag set, names in bit order.
std::string pcf_flags_str(pcf_flags_t f);

//! Logs pcf_flags_str(f) and a newline at sev when sev is on.
void log_pcf_flags(log_sev_t sev, pcf_flags_t f);

#endif /* QUORVEL_PCF_FLAGS_H_INCLUDED */
