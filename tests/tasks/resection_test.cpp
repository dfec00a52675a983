/*
 * Runs the resection command once on the form's sample values and compares the complete report, so
 * a change in a figure, a word or the line order shows up here.
 */
#include "tasks/resection.h"

#include <gtest/gtest.h>

#include "survey/command_runner.h"
#include "tasks/command_checks.h"
#include "tasks/resection_form.h"
#include "tasks/task_list.h"

namespace {

using tasks::resection::compute;
survey::TaskPicture newPicture(std::string separator) {
    return tasks::newPicture(tasks::resection::entry, std::move(separator));
}

TEST(Resection, SampleReportLetterForLetter) {
    survey::TaskPicture picture = newPicture(",");
    // An error text here ends the test at once, before an incomplete report is compared line by
    // line.
    ASSERT_EQ(survey::runCommand(picture, compute), std::nullopt);
    // The point is solved twice, from stations А, В, С and from В, С, E, and the two results are
    // compared and averaged. The last error is the plain mean of the two before it: (0,52 + 1,26)
    // / 2 = 0,89.
    const std::vector<std::string> expected{
        "Вычисление обратной засечки",
        "Пункт(\u0410) Анташи  X=6263553,3 Y=7619431,7",
        "Горизонтальный угол \u0410=67,663",
        "Пункт(\u0412) Выселки  X=6267973,2 Y=7621353,2",
        "Горизонтальный угол \u0412=74,995",
        "Пункт(\u0421) Сомово  X=6266433,2 Y=7626342,4",
        "Горизонтальный угол G=92,41",
        "Пункт(E) Егерево  X=6258417,4 Y=7627814,6",
        "Определяемый пункт Рудная (Р)",
        "Координаты по пунктам \u0410\u0412\u0421:  X= 6263841,6 Y=7623411,2",
        "Координаты по пунктам \u0412\u0421E:  X= 6263841,5 Y=7623411,1",
        "Расхождение по \u0425= 0,1Расхождение по Y= 0,1",
        "Расхождение координат удовлетворяет требованиям для AC-0,4",
        "Средние координаты:  X=6263841,5 Y=7623411,1",
        "СКП определения места по \u0410\u0412\u0421 M1= 0,52",
        "СКП определения места по \u0412\u0421E M2= 1,26",
        "Cреднее СКП определения места M= 0,89",
        "При СКП измерения углов теодолитом m= 12 секунд",
    };
    testing_support::expectReport(picture.appended, expected);
}

}  // namespace
