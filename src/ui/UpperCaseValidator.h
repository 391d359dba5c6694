#pragma once
// Forces upper case as the user types (one character for one, ß stays), for
// every field that takes words or patterns.

#include <QValidator>

#include "ui/QtText.h"

namespace quirlbax::ui {

class UpperCaseValidator final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        input = ForceUpperCase(input);
        return Acceptable;
    }
};

}  // namespace quirlbax::ui
