// Writable globals for the test of the globals check: each kind of name the
// check must read right, with the names its list holds beside them.
#include <functional>

int gSearchState;  // named
int gSearch;       // a prefix of a named global: must be reported

// Locals of functions whose parameter lists nest parentheses.
int Listen(std::function<void(int)> f)  // Listen::calls is named
{
    static int calls;
    f(calls);
    return ++calls;
}
int Relay(std::function<void(std::function<void(int)>)> f)  // must be reported as Relay::pending
{
    static int pending;
    f([](int) {});
    return ++pending;
}

struct Sample {
    int Count() const;
};
int Sample::Count() const  // Sample::Count::counted is named
{
    static int counted;
    return ++counted;
}
