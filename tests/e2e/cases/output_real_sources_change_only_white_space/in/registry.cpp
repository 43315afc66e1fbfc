// registry.cpp - a typed service registry with lazy construction,
// a small event bus and a few compile-time helpers.
#include <algorithm>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace app::core {

// The fallback answer is false; the specialization below is chosen only when name() can be called
// on a const T.
template <typename T, typename = void>
struct has_name : std::false_type {};

template <typename T>
struct has_name<T, std::void_t<decltype(std::declval<const T&>().name())>> : std::true_type {};

template <typename T>
inline constexpr bool has_name_v = has_name<T>::value;

template <typename... Ts>
constexpr std::size_t total_size() noexcept
{
    // The trailing 0 gives an empty pack a value; for char and short the sum is at least 1 + 2.
    return (sizeof(Ts) + ... + 0);
}

static_assert(total_size<char, short>() >= 3, "sizes add up");

// Maps an interface type to a factory and, once get has run it, to one shared instance. mutex_
// guards both maps.
class Registry
{  
public:
    using Factory = std::function<std::shared_ptr<void>(Registry&)>;

    Registry() = default;
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;
    ~Registry() { clear(); }

    // Stores copies of the arguments for later construction, so they must be copyable; std::ref
    // passes a reference through. Binding again replaces the factory, but an instance already made
    // is still returned until clear.
    template <typename Iface, typename Impl, typename... Args>
    void bind(Args&&... args)
    {
        static_assert(std::is_base_of_v<Iface, Impl>, "Impl must derive from Iface");
        std::lock_guard<std::mutex> lock(mutex_);
        factories_[typeid(Iface)] =
            [captured = std::make_tuple(std::forward<Args>(args)...)](Registry& r) mutable {
                return std::apply([&r](auto&&... a) {
                    (void)r;
                    // Arguments go in as lvalues, not moved, so the factory can build another
                    // instance after clear.
                    return std::static_pointer_cast<void>(std::make_shared<Impl>(a...));
                }, captured);
            };
    }

    // Returns null when the interface was not bound. Otherwise the object is built on first use
    // and shared by later calls.
    template <typename Iface>
    std::shared_ptr<Iface> get()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        auto found = instances_.find(typeid(Iface));
        if (found != instances_.end()) {	
            return std::static_pointer_cast<Iface>(found->second);
        }
        auto factory = factories_.find(typeid(Iface));
        if (factory == factories_.end()) {
            return nullptr;
        }
        // Copied because the map entry may be replaced by another thread once the lock is
        // released.
        Factory make = factory->second;
        lock.unlock();                       // the factory may call get() itself
        auto made = make(*this);
        lock.lock();
        // If another call stored an instance while the lock was released, emplace keeps that one
        // and the object made here is dropped, so callers share the first.
        auto [it, inserted] = instances_.emplace(typeid(Iface), std::move(made));
        (void)inserted;
        return std::static_pointer_cast<Iface>(it->second);
    }

    // Drops instances but keeps factories, so a later get builds anew. Callers' shared pointers
    // stay valid. Destructors run with the lock held and must not call the registry, as std::mutex
    // is not recursive.
    void clear() noexcept
    {
        std::lock_guard<std::mutex> lock(mutex_);
        instances_.clear(); 	 
    }

    // Counts bindings, not the instances built so far.
    std::size_t size() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return factories_.size();
    }

private:
    mutable std::mutex mutex_;
    std::unordered_map<std::type_index, Factory> factories_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> instances_;
};

// Calls handlers in order of subscription and does no locking. A handler must not subscribe or
// unsubscribe on the bus that is calling it, since that changes the vector being walked.
template <typename... Args>
class EventBus
{
public:
    using Handler = std::function<void(const Args&...)>;
    using Token   = std::size_t;

    Token subscribe(Handler h)
    {
        // Tokens count up from 1 and are not reused after an unsubscribe.
        handlers_.emplace_back(next_, std::move(h));
        return next_++;
    }

    bool unsubscribe(Token t)
    {
        // Moves the kept handlers forward in their order. For an unknown token the range to erase
        // is empty and the result is false.
        auto it = std::remove_if(handlers_.begin(), handlers_.end(),
                                 [t](const auto& entry) { return entry.first == t; });
        const bool removed = it != handlers_.end();
        handlers_.erase(it, handlers_.end());   
        return removed;
    }

    void publish(const Args&... args) const
    {
        for (const auto& [token, handler] : handlers_) {
            (void)token;
            handler(args...);
        }
    }

private:
    std::vector<std::pair<Token, Handler>> handlers_;
    Token next_ = 1;
};

struct Logger
{
    virtual ~Logger() = default;
    virtual void log(std::string_view msg) = 0;
    virtual std::string name() const { return "logger"; }
};

class StreamLogger final : public Logger
{
public:
    explicit StreamLogger(std::ostream& os, std::string prefix = "[log] ")
        : os_(os), prefix_(std::move(prefix)) {}

    void log(std::string_view msg) override { os_ << prefix_ << msg << '\n'; }
    std::string name() const override { return "stream"; }

private:
    // Held by reference, so the stream must outlive the logger.
    std::ostream& os_;
    std::string   prefix_;
};

template <typename T>
std::string describe(const T& value)
{
    // The branches not chosen are discarded at compile time, so T needs name() or to_string
    // support only for its own branch. Other types are shown by address.
    if constexpr (has_name_v<T>) {
        return "<" + value.name() + ">";
    } else if constexpr (std::is_arithmetic_v<T>) {
        return std::to_string(value);
    } else {  
        std::ostringstream out;
        out << &value;
        return out.str();
    }
}

// Accepts an optional sign and then digits alone; empty text, a lone sign or another character
// gives nullopt. For -42 the value grows 4, 42 and is negated at the end.
std::optional<int> parse_int(std::string_view text)
{
    int  value    = 0;
    bool negative = false;
    std::size_t i = 0;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        ++i;
    }
    if (i == text.size()) return std::nullopt;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

} // namespace app::core

namespace {

const char* const kUsage = R"(usage: registry [options]
    -v      verbose: print every event
    -n N    publish N events ("default" is 3)
    -h      this text
)";

const std::string kPattern = R"re(^\s*(\w+)\s*=\s*"([^"]*)"\s*$)re";

constexpr unsigned long long operator"" _KiB(unsigned long long v) { return v * 1024; }

} // namespace

int main(int argc, char** argv)
{
    using namespace app::core;
    Registry registry;
    // std::ref is needed because streams cannot be copied into the stored tuple; the logger then
    // writes to std::cout itself.
    registry.bind<Logger, StreamLogger>(std::ref(std::cout), std::string("[app] "));

    bool verbose = false;
    int  count   = 3;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-v") {
            verbose = true;
        } else if (arg == "-n" && i + 1 < argc) {
            // Text that is not a number leaves count as it was. A final -n with no value goes to
            // the usage branch instead.
            count = parse_int(argv[++i]).value_or(count);
        } else {
            std::cerr << kUsage;
            // Asking for help counts as success; an unknown option exits with 2.
            return arg == "-h" ? 0 : 2;
        }
    }

    auto logger = registry.get<Logger>();
    EventBus<std::string, int> bus;
    int seen = 0;
    // The handler adds to the local seen by reference, while its copy of logger shares ownership.
    const auto token = bus.subscribe([&seen, verbose, logger](const std::string& what, int n) {	
        seen += n;
        if (verbose) logger->log(what + " #" + std::to_string(n));
    });
    bus.subscribe([](const std::string&, int) noexcept {});

    std::vector<int> values(static_cast<std::size_t>(count));
    int start = 0;
    // Fills 1 up to count; sorted downwards, the default 3 publishes 3, 2, 1.
    std::generate(values.begin(), values.end(), [&start]() mutable { return ++start; });
    std::sort(values.begin(), values.end(), std::greater<>{});
    for (int v : values) {
        bus.publish("event", v);
    }
    bus.unsubscribe(token);

    // Ordered by key, so bytes is logged before events.
    std::map<std::string, std::size_t, std::less<>> stats{
        {"events", values.size()},
        {"bytes",  static_cast<std::size_t>(4_KiB)},
    };
    for (auto it = stats.cbegin(); it != stats.cend(); ++it) {
        logger->log(it->first + "=" + std::to_string(it->second));
    }
    // Logger has name(), and the virtual call gives <stream> as the description.
    logger->log(describe(*logger) + " pattern " + kPattern);
    // The sum of 1 to count checks delivery: for 3 events, 3 * 4 / 2 is 6.
    return seen == count * (count + 1) / 2 && total_size<int, double>() > 0 ? 0 : 1;
}
