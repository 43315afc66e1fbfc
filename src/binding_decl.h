/**
 * @file binding_decl.h
 * The declaration interface through which the script-binding layer
 * publishes its functions, enumerations, classes and list types.
 *
 * Built for a script host (__EMSCRIPTEN__) the host's own interface is used.
 * In a native build nobody loads the layer, so the declarations only go
 * into a small registry of our own; the native tests read it back to check
 * what a host would see (names, enumeration values, class members, the
 * number of arguments of every published form).
 */
#ifndef QUORVEL_BINDING_DECL_H_INCLUDED
#define QUORVEL_BINDING_DECL_H_INCLUDED

#ifdef __EMSCRIPTEN__

#include <emscripten/bind.h>

namespace qvl_bind = emscripten;

#else // native build

#include <cstddef>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>


namespace qvl_bind
{

//! One published enumeration: its name and its (value name, value) pairs in order.
struct bind_enum_t
{
   std::string                                    name;
   std::vector<std::pair<std::string, long long>> values;
};

//! One published class with its base (empty when none) and its members in order.
struct bind_class_t
{
   std::string              name;
   std::string              base;
   std::vector<std::string> functions;
   std::vector<std::string> properties;
};

//! One published function form; overloaded names appear once per form.
struct bind_function_t
{
   std::string name;
   std::size_t arity;
};

//! Everything declared so far, in declaration order.
struct bind_registry_t
{
   std::vector<bind_enum_t>                         enums;
   std::vector<bind_class_t>                        classes;
   std::vector<bind_function_t>                     functions;
   std::vector<std::string>                         vectors;
   std::unordered_map<std::type_index, std::string> type_names;

   void clear()
   {
      enums.clear();
      classes.clear();
      functions.clear();
      vectors.clear();
      type_names.clear();
   }

   const bind_enum_t *find_enum(const std::string &n) const
   {
      for (const auto &e : enums)
      {
         if (e.name == n)
         {
            return(&e);
         }
      }
      return(nullptr);
   }

   const bind_class_t *find_class(const std::string &n) const
   {
      for (const auto &c : classes)
      {
         if (c.name == n)
         {
            return(&c);
         }
      }
      return(nullptr);
   }

   //! The argument counts of every form published under the name.
   std::vector<std::size_t> function_arities(const std::string &n) const
   {
      std::vector<std::size_t> found;

      for (const auto &f : functions)
      {
         if (f.name == n)
         {
            found.push_back(f.arity);
         }
      }
      return(found);
   }
};


inline bind_registry_t &registry()
{
   static bind_registry_t reg;

   return(reg);
}


//! Policy tag: pointers may cross the boundary (nothing to do natively).
struct allow_raw_pointers
{
};


//! Names the base class of a published class.
template<typename T>
struct base
{
   using type = T;
};


//! Picks one form of an overloaded function by its signature.
template<typename Signature>
Signature *select_overload(Signature *fn)
{
   return(fn);
}


//! Publishes a free function under a name.
template<typename R, typename ... Args, typename ... Policies>
void function(const char *name, R (*)(Args...), Policies ...)
{
   registry().functions.push_back({ name, sizeof...(Args) });
}


//! Publishes an enumeration; value() adds its named values.
template<typename E>
class enum_
{
public:
   explicit enum_(const char *name)
      : m_index{registry().enums.size()}
   {
      registry().enums.push_back({ name, {} });
      registry().type_names[std::type_index(typeid(E))] = name;
   }

   enum_ &value(const char *name, E val)
   {
      registry().enums[m_index].values.emplace_back(name, static_cast<long long>(val));
      return(*this);
   }

private:
   std::size_t m_index;
};


namespace detail
{

template<typename B>
struct base_name
{
   static std::string get()
   {
      const auto &names = registry().type_names;
      const auto it     = names.find(std::type_index(typeid(typename B::type)));

      return((it != names.end()) ? it->second : std::string("?"));
   }
};

template<>
struct base_name<void>
{
   static std::string get()
   {
      return(std::string());
   }
};

} // namespace detail


//! Publishes a class; function() and property() add its members.
template<typename T, typename Base = void>
class class_
{
public:
   explicit class_(const char *name)
      : m_index{registry().classes.size()}
   {
      registry().classes.push_back({ name, detail::base_name<Base>::get(), {}, {} });
      registry().type_names[std::type_index(typeid(T))] = name;
   }

   template<typename F, typename ... Policies>
   class_ &function(const char *name, F, Policies ...)
   {
      registry().classes[m_index].functions.push_back(name);
      return(*this);
   }

   template<typename F, typename ... Policies>
   class_ &property(const char *name, F, Policies ...)
   {
      registry().classes[m_index].properties.push_back(name);
      return(*this);
   }

private:
   std::size_t m_index;
};


//! Publishes a list type of T under a name.
template<typename T>
void register_vector(const char *name)
{
   registry().vectors.push_back(name);
   registry().type_names[std::type_index(typeid(std::vector<T>))] = name;
}

} // namespace qvl_bind

#endif // __EMSCRIPTEN__

#endif /* QUORVEL_BINDING_DECL_H_INCLUDED */
