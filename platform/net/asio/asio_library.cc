// Asio's non-template code, including its TLS streams, compiled once for the program.
#include <boost/asio/impl/src.hpp>
#include <boost/asio/ssl/impl/src.hpp>
