#pragma once
// The decisions of the manager-mode window that need no widget: the selection buttons over
// a grid, the observation check, the contingency reasons and the emission form of the mode
// combo, and the company's document parameters (its messenger picks the window).

#include "edoc/U_eDocEnvio.h"
#include "edoc/U_eDocManager.h"
#include "edoc/U_eDocTipos.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace talvo::db {
class DataSet;
class Query;
}

namespace talvo::edoc {

// A grid the select-all, clear and invert buttons work on: rows in the view's order.
class GradeSelecao {
public:
    virtual ~GradeSelecao() = default;
    virtual int linhas() const = 0;
    virtual int sel(int linha) const = 0;
    virtual void definirSel(int linha, int valor) = 0;
    // The note of the row and whether its order is a re-delivery ("Sim").
    virtual int idNotaFiscal(int linha) const = 0;
    virtual bool reentrega(int) const { return false; }
};
// Select all (1) or clear (0); with limitar50 only the first 50 rows are selected, the
// others cleared. Invert flips each row.
void marcarGrade(GradeSelecao& grade, int valor, bool limitar50 = false);
void inverterGrade(GradeSelecao& grade);

// Observations are allowed for a selection all in typing, or with a cancelled note.
// Empty text: allowed.
QString verificaSelecaoObservacoes(const QStringList& situacoes);

// The contingency reasons of the parameter: split at ";", blank parts dropped, trimmed.
QStringList motivosContingencia(const QString& parametro);

// The emission form of the mode combo's item and text.
TFormaEmissao formaEmissaoDe(int item, const QString& texto);

// The notes of a chosen set (Q_NFeSelecionada's columns), from its first row.
std::vector<NotaSelecionada> notasSelecionadasDe(db::Query* selecao);

// The manager connection's columns of the company's document parameters (Q_Parametros);
// all invalid without a row.
ParametrosManager parametrosManagerDe(db::DataSet* parametros);

// Whether the company's commercial parameters allow FS-DA contingency: allowed without a
// row, and when the column cannot be read.
bool contingenciaFSDAPermitida(double codigoEmpresa);

// The company's NF-e sent in EPEC contingency still in processing, and the indicator's text
// (its format, %s the count, before the first count).
inline const QString kFormatoPendentes = QStringLiteral("Documentos em Contingência não Autorizados: %s (Transmitir)");
int contarPendentesEpec(const QVariant& codigoEmpresa);
QString textoDocumentosPendentes(int quantidade);

// Whether the cattle purchase an entry note of a settlement pays has a collection guide.
bool guiaRecolhimentoDaNotaEntrada(double sequencialNota, double codigoEmpresa);

// The company's document parameters into ParametrosEdoc(); nothing for a company without
// them. RetornaMensageiro: its messenger ("M" the manager mode).
void CarregarParametrosEdoc(double codigoEmpresa);
QString RetornaMensageiro(qint32 codigoEmpresa);

} // namespace talvo::edoc
