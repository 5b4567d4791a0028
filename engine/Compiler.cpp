#include "engine/Compiler.h"

#include <string>
#include <vector>

#include "engine/CodeEmitter.h"
#include "engine/IntegerText.h"

namespace MeinParserXY_Math {

// std::to_array refuses to compile when a message is missing or one too many.
const std::array<const char*, 10> FehlerText = std::to_array<const char*>({
    "",
    "Speicherplatz im Codefeld reicht nicht",
    "Operator erwartet",
    "\"(\" erwartet",
    "Unbekannte Funktion",
    "\")\" erwartet",
    "Konstante, Variable oder Funktion erwartet",
    "Fehler in Konstante",
    "Klammer-Fehler",
    "Term zu tief verschachtelt",
});

namespace {
int UpperCase(unsigned char c) { return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c; }
}  // namespace

int GrammarChar(unsigned char c) {
    constexpr unsigned char MiddleDot = 0xB7;     // "·" in Latin-1
    constexpr unsigned char MultiplySign = 0xD7;  // "×" in Latin-1
    switch (c) {
        case ':':
            return '/';
        case MiddleDot:
        case MultiplySign:
            return '*';
        default:
            return UpperCase(c);
    }
}

std::string_view fehlerText(CompileError fehler) {
    if (fehler < NoError || fehler > NestedTooDeeply) return {};
    return FehlerText[static_cast<std::size_t>(fehler)];
}

namespace {

constexpr int EndOfText = -1;
constexpr std::size_t MaxConstantLength = 255;

std::string UpperCased(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = static_cast<char>(UpperCase(static_cast<unsigned char>(c)));
    return result;
}

bool IsDigit(int c) { return c >= '0' && c <= '9'; }
bool IsLetter(int c) { return c >= 'A' && c <= 'Z'; }

// Recursive descent straight on the characters, emitting code as it reads.
// An error records its number (and, the first time, its position) and the
// compile goes on; only the loop in Expression stops early. Passing the
// nesting bound ends the compile for good: the steps still active return
// without emitting, and only the closing Stop follows.
class TermCompiler {
public:
    TermCompiler(std::string_view term, std::string_view var1Name, std::string_view var2Name,
                 bool& usesVar2, CodeEmitter& emitter, std::int32_t& errPos,
                 std::vector<std::int32_t>* colonDivisions)
        : term_(term),
          var1Name_(UpperCased(var1Name)),
          var2Name_(UpperCased(var2Name)),
          usesVar2_(usesVar2),
          emitter_(emitter),
          errPos_(errPos),
          colonDivisions_(colonDivisions) {}

    CompileError Run() {
        usesVar2_ = false;
        errPos_ = 0;
        if (colonDivisions_ != nullptr) colonDivisions_->clear();
        Expression();
        if (!emitter_.EmitOp(Stop)) Error(CodeBufferFull);
        return errNo_;
    }

private:
    bool AtEnd() const { return curCh_ == EndOfText; }

    // The character at a 1-based position as typed, EndOfText behind the term.
    int RawChar(std::int64_t pos) const {
        if (pos < 1 || pos > static_cast<std::int64_t>(term_.size())) return EndOfText;
        return static_cast<unsigned char>(term_[static_cast<std::size_t>(pos - 1)]);
    }

    void NextChar() {
        ++curPos_;
        curCh_ = curPos_ > static_cast<std::int64_t>(term_.size())
                     ? EndOfText
                     : GrammarChar(static_cast<unsigned char>(
                           term_[static_cast<std::size_t>(curPos_ - 1)]));
    }

    void Error(CompileError number) {
        errNo_ = number;
        if (errPos_ == 0) errPos_ = static_cast<std::int32_t>(curPos_);
    }

    void Emit(OpCode op) {
        if (!aborted_ && !emitter_.EmitOp(op)) Error(CodeBufferFull);
    }

    void EmitValue(std::int32_t value) {
        if (!aborted_ && !emitter_.EmitInt(value)) Error(CodeBufferFull);
    }

    // One more level of parentheses or ABS; false once the bound is passed.
    bool EnterNesting() {
        if (++nesting_ <= MaxNesting) return true;
        Error(NestedTooDeeply);
        aborted_ = true;
        return false;
    }

    // expression := product { ("+" | "-") product }
    void Expression() {
        Factor();
        for (;;) {
            if (aborted_) return;
            switch (curCh_) {
                case EndOfText:
                    break;
                case '+':
                    Factor();
                    MulTail();
                    Emit(Add);
                    break;
                case '-':
                    Factor();
                    MulTail();
                    Emit(Sub);
                    break;
                case '*':
                case '/':
                    MulTail();
                    break;
                case ')':
                    if (parenDepth_ == 0) Error(ParenMismatch);
                    return;
                default:
                    Error(OperatorExpected);
            }
            if (AtEnd() || errPos_ != 0) return;
        }
    }

    // product := factor { ("*" | "/" | ":") divisor }, the first factor already
    // read. After ":" the divisor is a constant directly followed by "/" and a
    // constant as one fraction, else one factor: 3/4:9/8 is 3/4/(9/8).
    void MulTail() {
        while (!aborted_ && (curCh_ == '*' || curCh_ == '/')) {
            const OpCode op = curCh_ == '*' ? Mult : Divi;
            const bool colon = RawChar(curPos_) == ':';
            const bool constant = Factor();
            if (colon && constant && RawChar(curPos_) == '/' && IsDigit(RawChar(curPos_ + 1))) {
                Factor();
                Emit(Divi);
            }
            if (colon && !aborted_ && colonDivisions_ != nullptr)
                colonDivisions_->push_back(emitter_.Length());
            Emit(op);
        }
    }

    // factor := ["-"] ( "(" expression ")" | constant | variable | "ABS" factor );
    // true for a constant.
    bool Factor() {
        NextChar();
        if (AtEnd() || curCh_ == ')') {
            Error(OperandExpected);
            return false;
        }
        const bool minus = curCh_ == '-';
        if (minus) NextChar();

        if (curCh_ == '(') {
            if (!EnterNesting()) return false;
            ++parenDepth_;
            Expression();
            --parenDepth_;
            --nesting_;
            if (aborted_) return false;
            if (curCh_ != ')') Error(CloseParenExpected);
            NextChar();
            if (minus) Emit(Neg);
            return false;
        }
        if (IsDigit(curCh_)) {
            Number(minus);
            return true;
        }

        std::string name;
        while (IsLetter(curCh_)) {
            name += static_cast<char>(curCh_);
            NextChar();
        }
        if (name == var1Name_) {
            Emit(LoadVar1);
        } else if (name == var2Name_) {
            usesVar2_ = true;
            Emit(LoadVar2);
        } else if (name == "ABS") {
            // "ABS(" is one level, counted at its parenthesis; an argument
            // without one still recurses and is counted here.
            const bool bareArgument = curCh_ != '(';
            if (bareArgument) {
                Error(OpenParenExpected);
                if (!EnterNesting()) return false;
            }
            --curPos_;  // the argument's Factor reads the current character again
            Factor();
            if (bareArgument) --nesting_;
            Emit(Abs);
        } else {
            Error(UnknownFunction);
        }
        if (minus) Emit(Neg);
        return false;
    }

    // The constant reaches as far as the integer scan reads; a "?" that is
    // never accepted is appended so the scan reports where it stopped.
    void Number(bool minus) {
        const auto start = static_cast<std::size_t>(curPos_ - 1);
        std::string probe(term_.substr(start, MaxConstantLength));
        probe += '?';
        const std::int32_t stop = ScanneZahl(probe).stopPos;

        std::string constant = minus ? "-" : "";
        constant += term_.substr(start, static_cast<std::size_t>(stop - 1));
        const ScanResult scan = ScanneZahl(constant);
        if (scan.stopPos != 0) Error(BadConstant);
        Emit(Push);
        EmitValue(scan.value);

        curPos_ += stop - 2;
        NextChar();
        switch (curCh_) {
            case EndOfText:
            case ')':
            case '*':
            case '+':
            case '-':
            case '/':
                break;
            default:
                Error(OperatorExpected);
        }
    }

    std::string_view term_;
    std::string var1Name_;
    std::string var2Name_;
    bool& usesVar2_;
    CodeEmitter& emitter_;
    std::int32_t& errPos_;
    std::vector<std::int32_t>* colonDivisions_;

    int curCh_ = EndOfText;
    std::int64_t curPos_ = 0;
    std::int32_t parenDepth_ = 0;
    std::int32_t nesting_ = 0;
    CompileError errNo_ = NoError;
    bool aborted_ = false;
};

}  // namespace

CompileError Compile(std::string_view Term, std::string_view Var1Name, std::string_view Var2Name,
                     bool& UsesVar2, std::span<std::uint8_t> code, std::int32_t Capacity,
                     std::int32_t& ErrPos, std::int32_t& CodeLen, std::string& Listing,
                     std::vector<std::int32_t>* ColonDivisions) {
    Listing.clear();
    CodeLen = 0;
    CodeEmitter emitter(code, Capacity, CodeLen, Listing);
    return TermCompiler(Term, Var1Name, Var2Name, UsesVar2, emitter, ErrPos, ColonDivisions).Run();
}

CompileError Compile(TermEngine& engine, std::string_view Term, std::string_view Var1Name,
                     std::string_view Var2Name, bool& UsesVar2) {
    return Compile(Term, Var1Name, Var2Name, UsesVar2, engine.CodeBuf, CodeCapacity, engine.ErrPos,
                   engine.CodeLen, engine.Listing, &engine.ColonDivisions);
}

}  // namespace MeinParserXY_Math
