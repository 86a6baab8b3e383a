// Test helpers: run code with a given standard input and keep what it writes.
#ifndef TESTS_CAPTURE_H
#define TESTS_CAPTURE_H

#include <functional>
#include <string>

// Runs f with standard input reading `in`; returns what f wrote to standard output.
std::string io(const std::string& in, const std::function<void()>& f);

// One run of a program: its standard output, standard error and exit status.
struct run {
    std::string out, err;
    int status;
};

// Runs the program at path with standard input reading `in`.
run exec(const char* path, const std::string& in);

#endif
