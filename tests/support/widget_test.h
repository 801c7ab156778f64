#pragma once

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QString>
#include <QWidget>
#include <ostream>
#include <string>

#include "core/prompt.h"

// Failures show texts as text.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

// Small helpers of the window tests.
namespace tarvo::test {

// The child widget of that object name and type; a failure when there is none.
template <class W>
W* child(const QWidget* parent, const char* name) {
    W* w = parent->findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// Windows closed with delete-on-close go away on the next turn of the event loop.
inline void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline PromptMessage warning(const std::string& title, const std::string& text) {
    return {PromptIcon::Warning, title, text};
}

}  // namespace tarvo::test
