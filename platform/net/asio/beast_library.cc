// Beast's non-template code, compiled once for the program.
#include <boost/beast/src.hpp>
