// The unit that compiles the precompiled headers (GamePrecompiledHeaders.cmake); it holds nothing.
