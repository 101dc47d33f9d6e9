#include "ui/document/Fenetre1.h"

#include "app/Menu.h"
#include "common/Module1.h"
#include "model/ElemFin.h"
#include "model/cArray.h"

#include <QAction>
#include <QCloseEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

Fenetre1::Fenetre1()
{
    setAttribute(Qt::WA_DeleteOnClose);
    Menu::Shared().InstallOn(this);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    problemTitle_ = new QLabel(central);
    problemTitle_->setObjectName("TitrePb");
    QFont big = problemTitle_->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.3);
    problemTitle_->setFont(big);
    layout->addWidget(problemTitle_);

    counts_ = new QLabel(central);
    counts_->setObjectName("Counts");
    layout->addWidget(counts_);

    auto* form = new QFormLayout();
    meshUnit_ = new QLabel(QString::fromStdString(Module1::PrefUniteLg), central);
    meshUnit_->setObjectName("UniteMaillage");
    form->addRow(tr("Mesh unit:"), meshUnit_);
    tfDureeCalcul = new QLineEdit(central);
    tfDureeCalcul->setObjectName("tfDureeCalcul");
    tfDureeCalcul->setReadOnly(true);
    form->addRow(tr("Solving time:"), tfDureeCalcul);
    layout->addLayout(form);

    tableTitle_ = new QLabel(central);
    tableTitle_->setObjectName("TableTitle");
    layout->addWidget(tableTitle_);
    layout->addStretch(1);
    setCentralWidget(central);

    AddMenuHandler("FileClose", [this] {
        close();
        return true;
    });

    setGeometry(static_cast<int>(Module1::PrefWindowLeft), static_cast<int>(Module1::PrefWindowTop),
                static_cast<int>(Module1::PrefWindowWidth), static_cast<int>(Module1::PrefWindowHeight));
    show();
}

Fenetre1::~Fenetre1() = default;

void Fenetre1::MajWin()
{
    if (!itsContents)
        return;
    const ElemFin& p = *itsContents;
    problemTitle_->setText(QString::fromStdString(p.TitrePb));
    QStringList lines;
    lines << QString::fromStdString(Module1::Titre17()) + ": " + QString::number(p.NNTu)
          << QString::fromStdString(Module1::Titre18()) + ": " + QString::number(p.NELTu)
          << QString::fromStdString(Module1::Titre19()) + ": " + QString::number(p.NFEXTu)
          << QString::fromStdString(Module1::Titre20()) + ": " + QString::number(p.NREACu);
    counts_->setText(lines.join('\n'));
    if (QLayout* layout = centralWidget()->layout())
        layout->activate();
    Menu::Shared().Refresh();
}

void Fenetre1::SetTab(const std::shared_ptr<cArray>& table)
{
    boundTable_ = table;
    if (!table) {
        tableTitle_->clear();
        return;
    }
    QString title = table->TitreCol.empty() ? QString() : QString::fromStdString(table->TitreCol[0]);
    tableTitle_->setText(title + " (" + QString::number(table->NbLignes()) + " x "
                         + QString::number(table->NbColonnes()) + ")");
}

void Fenetre1::StorePlacement()
{
    const QRect g = geometry();
    Module1::PrefWindowWidth = g.width();
    Module1::PrefWindowHeight = g.height();
    Module1::PrefWindowLeft = g.x();
    Module1::PrefWindowTop = g.y();
}

bool Fenetre1::Event_CancelClosing()
{
    StorePlacement();
    return false;
}

void Fenetre1::Event_Closing() { StorePlacement(); }

void Fenetre1::closeEvent(QCloseEvent* event)
{
    if (Event_CancelClosing()) {
        event->ignore();
        return;
    }
    Event_Closing();
    event->accept();
}

void Fenetre1::Event_MenuBarSelected()
{
    if (QAction* close = Menu::Shared().Item("FileClose"))
        close->setEnabled(true);
}
