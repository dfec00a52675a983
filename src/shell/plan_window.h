#pragma once

#include <QMainWindow>
#include <QString>
#include <optional>

#include "adjustment/adjustment.h"
#include "plan/sheet_format.h"
#include "survey/network_plan.h"

class QActionGroup;

namespace shell {

class PlanView;

// The last completed computation of a task window, as its plan draws it.
struct PlannedComputation {
    survey::NetworkPlan plan;
    std::optional<adjustment::AdjustmentOutcome> adjustment;
    QString separator;
};

// The window "План — <task>": the plan of its task window's last completed computation, following each
// later one, on the sheet chosen in its menu "Лист", saved as PDF, SVG, PNG or DXF by "Сохранить план
// как...". The sheet and the PNG resolution are remembered between runs.
class PlanWindow : public QMainWindow {
    Q_OBJECT
public:
    PlanWindow(const QString& taskCaption, QWidget* parent);

    void showComputation(const PlannedComputation& computation);
    PlanView* view() const { return view_; }

    plan::SheetFormat sheetFormat() const { return format_; }
    void setSheetFormat(plan::SheetFormat format);
    int pngDotsPerInch() const { return dotsPerInch_; }
    void setPngDotsPerInch(int dotsPerInch);

    // Asks for a file and saves the plan in it; the type follows the file's extension.
    void savePlanAs();
    // Saves the plan in that file; says why in the error box when it cannot. False when nothing was written.
    bool savePlan(const QString& path);

private:
    void buildMenus();
    void redraw();

    QString taskCaption_;
    PlanView* view_ = nullptr;
    std::optional<PlannedComputation> computation_;
    plan::SheetFormat format_;
    int dotsPerInch_ = 300;
    QActionGroup* formats_ = nullptr;
    QActionGroup* resolutions_ = nullptr;
    QString lastSaved_;
};

}  // namespace shell
