/*
 * Decides a condition in two passes. `_Substitute` first replaces each VAR[n] and FLG[n] by its
 * stored value in decimal, so VAR[12]>=3 becomes 5>=3 when the item holds 5. `CEvaluation` then
 * parses that text with one stack of operands and one of waiting operators and parentheses. A
 * failure in either pass makes the condition false.
 */
#include "script/check_condition.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "platform/file/save_data.h"
#include "platform/util/text_util.h"

namespace miravune {
namespace {

constexpr size_t kLongestText = 1023;

// The order matters: `_ReduceDownTo` compares these values, and the larger binds more tightly.
enum class Binding { Logical, Comparison };

struct Operator {
    std::string_view text;
    Binding binding;
    bool (*apply)(int left, int right);
};

template <typename Function>
bool Apply(int left, int right) {
    return Function()(left, right);
}

// "<=" and ">=" come before the operators that they begin with.
constexpr Operator kOperators[] = {
    {"==", Binding::Comparison, Apply<std::equal_to<>>},
    {"!=", Binding::Comparison, Apply<std::not_equal_to<>>},
    {"<=", Binding::Comparison, Apply<std::less_equal<>>},
    {">=", Binding::Comparison, Apply<std::greater_equal<>>},
    {"<", Binding::Comparison, Apply<std::less<>>},
    {">", Binding::Comparison, Apply<std::greater<>>},
    {"&&", Binding::Logical, Apply<std::logical_and<>>},
    {"||", Binding::Logical, Apply<std::logical_or<>>},
};

const Operator* OperatorAt(std::string_view text) {
    const auto found = std::ranges::find_if(kOperators, [&](auto& op) { return text.starts_with(op.text); });
    return found == std::end(kOperators) ? nullptr : found;
}

// 0 when the text does not begin with a number.
size_t NumberLength(std::string_view text) {
    // A minus directly before digits belongs to the number, so "-12>3" gives 3 and a lone "-"
    // gives 0. There is no subtraction: "5-3" is two operands, 5 and -3.
    const size_t sign = text.starts_with('-') ? 1 : 0;
    const size_t end = std::min(text.find_first_not_of("0123456789", sign), text.size());
    return end > sign ? end : 0;
}

// An operator-precedence parse. Nothing has a side effect, so operators are applied as they are reduced.
class CEvaluation {
public:
    bool Run(std::string_view text) {
        for (int place = 0; !text.empty(); ++place) {
            size_t length = host::FirstCharacterLength(text);
            if (const Operator* op = OperatorAt(text)) {
                // Waiting operators that bind at least as tightly go first, which groups from the
                // left: 1||0&&0 is (1||0)&&0, so false. In 5>=3&&0==1, the && first reduces 5>=3
                // to 1, then waits while == is pushed above it.
                _ReduceDownTo(op->binding);
                m_Waiting.push_back({op, place});
                length = op->text.size();
            } else if (const size_t numberLength = NumberLength(text)) {
                m_Operands.push_back({StringToInt(text.substr(0, numberLength)), place});
                length = numberLength;
            } else if (text[0] == '(') {
                m_Waiting.push_back({nullptr, place});
            } else if (text[0] == ')') {
                // This stops at the nearest opening parenthesis, whose `op` is null; with none
                // waiting, the closing one is unmatched.
                _ReduceDownTo(Binding::Logical);
                if (m_Waiting.empty()) return false;
                m_Waiting.pop_back();
            }
            text.remove_prefix(length);
        }
        _ReduceDownTo(Binding::Logical);
        if (!m_Waiting.empty()) return false;
        // Of operands that no operator joins, the last in the text decides.
        return m_Operands.empty() || std::ranges::max(m_Operands, {}, &Operand::place).value != 0;
    }

private:
    struct Operand {
        int value;
        // Position in the text, counted in tokens and skipped characters. A result takes its
        // operator's place, so the operand pushed last need not have the largest.
        int place;
    };

    struct Waiting {
        const Operator* op;  // Null for an opening parenthesis.
        int place;
    };

    void _ReduceDownTo(Binding binding) {
        while (!m_Waiting.empty() && m_Waiting.back().op && m_Waiting.back().op->binding >= binding) {
            const auto [op, place] = m_Waiting.back();
            m_Waiting.pop_back();
            const size_t count = m_Operands.size();
            // An operator short of operands yields false and uses up what there is; the `min`
            // below keeps the count from wrapping under 0.
            const bool holds = count >= 2 && op->apply(m_Operands[count - 2].value, m_Operands.back().value);
            m_Operands.resize(count - std::min<size_t>(count, 2));
            m_Operands.push_back({holds, place});
        }
    }

    std::vector<Operand> m_Operands;
    std::vector<Waiting> m_Waiting;
};

}  // namespace

bool CCheckCondition::IsCondition(std::string_view text) const {
    if (text.size() > kLongestText) return false;
    const auto numbers = _Substitute(text);
    return numbers && numbers->size() <= kLongestText && CEvaluation().Run(*numbers);
}

int CCheckCondition::Table::Read(int number) const {
    // Added in 64 bits, so that a large n cannot overflow; a sum outside the range of int is asked
    // for as -1.
    const int64_t index = int64_t{base} + number;
    return store ? store->GetValue(std::in_range<int>(index) ? static_cast<int>(index) : -1) : 0;
}

std::optional<std::string> CCheckCondition::_Substitute(std::string_view text) const {
    constexpr size_t kOpeningLength = std::string_view("VAR[").size();
    std::string numbers;
    while (!text.empty()) {
        const std::string opening = ToUpperPath(text.substr(0, kOpeningLength));
        const Table* table = opening == "VAR[" ? &m_Variables : opening == "FLG[" ? &m_Flags : nullptr;
        if (!table) {
            numbers += TakeCharacter(text);
            continue;
        }
        // The first closing bracket ends the name, so names cannot nest.
        const size_t closing = text.find(']');
        if (closing == std::string_view::npos) return std::nullopt;
        numbers +=
            IntToString(table->Read(StringToInt(text.substr(kOpeningLength, closing - kOpeningLength))));
        text.remove_prefix(closing + 1);
    }
    return numbers;
}

}  // namespace miravune
