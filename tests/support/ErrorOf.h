#pragma once

#include <exception>
#include <string>

/// The message of the exception that `action` throws; empty if it throws none.
template <class Action>
std::string ErrorOf(Action action) {
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}
