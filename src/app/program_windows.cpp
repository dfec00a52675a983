#include "shell/program_windows.h"

#include "intersections/distan_window.h"
#include "intersections/lin_ugl_window.h"
#include "intersections/pr_zas_window.h"
#include "intersections/resection_window.h"
#include "shell/about_window.h"
#include "shell/geogez_window.h"
#include "traverse/poligo_window.h"

namespace shell {

ProgramWindows::ProgramWindows()
    : form4(std::make_unique<TForm4>()),
      form5(std::make_unique<intersections::TForm5>()),
      form3(std::make_unique<intersections::TForm3>()),
      form2(std::make_unique<intersections::TForm2>()),
      form1(std::make_unique<intersections::TForm1>()),
      form6(std::make_unique<traverse::TForm6>()),
      form7(std::make_unique<TForm7>()) {
    form4->setTaskWindows({form2.get(), form1.get(), form3.get(), form5.get(), form6.get(), form7.get()});
}

ProgramWindows::~ProgramWindows() = default;

}  // namespace shell
