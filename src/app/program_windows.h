#pragma once

#include <memory>

namespace intersections {
class TForm1;
class TForm2;
class TForm3;
class TForm5;
}  // namespace intersections
namespace traverse {
class TForm6;
}

namespace shell {

class TForm4;
class TForm7;

// The seven windows of the program, created once, hidden, in the designed order: TForm4 (the main
// window), TForm5, TForm3, TForm2, TForm1, TForm6, TForm7; they live until the program ends.
struct ProgramWindows {
    ProgramWindows();
    ~ProgramWindows();

    std::unique_ptr<TForm4> form4;
    std::unique_ptr<intersections::TForm5> form5;
    std::unique_ptr<intersections::TForm3> form3;
    std::unique_ptr<intersections::TForm2> form2;
    std::unique_ptr<intersections::TForm1> form1;
    std::unique_ptr<traverse::TForm6> form6;
    std::unique_ptr<TForm7> form7;
};

}  // namespace shell
