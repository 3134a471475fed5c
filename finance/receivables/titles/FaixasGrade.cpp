#include "finance/receivables/titles/FaixasGrade.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>

namespace talvo::finance {

FaixasGrade::FaixasGrade(QTableView* grade, std::vector<Faixa> faixas, QWidget* parent)
    : QWidget(parent), grade_(grade), faixas_(std::move(faixas))
{
    setObjectName(QStringLiteral("FaixasGrade"));
    auto repinta = [this] { update(); };
    connect(grade_->horizontalHeader(), &QHeaderView::sectionResized, this, repinta);
    connect(grade_->horizontalHeader(), &QHeaderView::geometriesChanged, this, repinta);
    connect(grade_->horizontalScrollBar(), &QScrollBar::valueChanged, this, repinta);
}

QSize FaixasGrade::sizeHint() const
{
    return {100, fontMetrics().height() + 6};
}

void FaixasGrade::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QHeaderView* h = grade_->horizontalHeader();
    // Where the grid's header starts inside this strip (the grid's frame).
    const int origem = h->mapTo(grade_, QPoint(0, 0)).x() + grade_->mapTo(parentWidget(), QPoint(0, 0)).x()
        - mapTo(parentWidget(), QPoint(0, 0)).x();
    p.fillRect(rect(), palette().button());
    for (const Faixa& f : faixas_) {
        if (f.primeira >= h->count())
            continue;
        const int ultima = std::min(f.ultima, h->count() - 1);
        const int x = origem + h->sectionViewportPosition(f.primeira);
        const int fim = origem + h->sectionViewportPosition(ultima) + h->sectionSize(ultima);
        const QRect r(x, 0, fim - x, height() - 1);
        p.setPen(palette().mid().color());
        p.drawRect(r);
        p.setPen(palette().buttonText().color());
        p.drawText(r, Qt::AlignCenter, f.titulo);
    }
}

} // namespace talvo::finance
