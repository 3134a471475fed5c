#pragma once
// Small builders the settlement windows share: their look-up window, labels and
// data-aware fields, and the grey of a field that cannot be edited.
#include "platform/dataaware/DBControls.h"
#include "platform/dataaware/DBExtraControls.h"
#include "platform/dataaware/DataSource.h"
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

class QLabel;
class QWidget;

namespace talvo::dataaware {
class TDBGrid;
}

namespace talvo::finance::liquidacao {

// Read-only line edits and their grey; editable ones white.
void cor(QWidget* w, bool editavel);
QLabel* rotulo(QWidget* dono, const char* nome);
dataaware::TDBEdit* edit(QWidget* dono, const char* nome, dataaware::DataSource* ds, const char* campo);
dataaware::TDBText* texto(QWidget* dono, const char* nome, dataaware::DataSource* ds, const char* campo);
dataaware::TDBDateEdit* dataEdit(QWidget* dono, const char* nome, dataaware::DataSource* ds, const char* campo);
// Widens the window, as far as its screen allows, until every column of the grid shows
// whole (the last one, the net value, included).
void alargaParaGrade(QWidget* janela, dataaware::TDBGrid* grade);
// The global search window over a statement (the library's own when the host has none).
QVariant pesquisa(const QStringList& sql, const QVariantMap& params, int resultado, bool palavra);

} // namespace talvo::finance::liquidacao
