#pragma once
// TF_ImprimeDocumento: prints a document template kept in the database. The user picks
// a template by number, fills in the parameters it declares and previews or prints it;
// its own SQL data sets fill it. Report templates run here; word-processor documents
// go to the merge side (EditorTextoModelo), built apart.

#include "edoc/U_eDocServicos.h"
#include "framework/C_Print_Form5.h"
#include "framework/RelatorioDataSet.h"
#include "platform/db/Param.h"
#include "platform/report/Report.h"
#include "platform/ui/Keys.h"

#include <QDateEdit>
#include <QObject>

#include <functional>
#include <memory>

class QIcon;

namespace talvo::dataaware {
class TEdit;
class TLabel;
class TGroupBox;
class TSpeedButton;
class DataSource;
} // namespace talvo::dataaware

namespace talvo::edoc {

class TF_ImprimeDocumento;

// The word-processor side of a template: merge the document with the data sets of the
// window and show or print the copies; LiberaEditorTexto lets go of the program.
class EditorTextoModelo {
public:
    virtual ~EditorTextoModelo() = default;
    virtual void VisualizaDocumentoTexto(TF_ImprimeDocumento& janela, double modelo, QObject* Sender) = 0;
    virtual void ImprimeDocumentoTexto(TF_ImprimeDocumento& janela, double modelo, QObject* Sender) = 0;
    virtual void LiberaEditorTexto() = 0;
};
// Set by the merge unit; without it a word-processor template is refused with a warning.
extern std::function<std::unique_ptr<EditorTextoModelo>()> criarEditorTextoModelo;

// The statement is one query (SELECT or WITH) and nothing else: no second statement,
// no DML, DDL or block. Literals, quoted names and comments are skipped.
bool consultaUnica(const QString& sql);

// A template's data set as a report pipeline: known to the layout by its user name, it
// opens its query by itself.
class PipelineModelo : public QObject, public framework::RelatorioDataSet {
    Q_OBJECT
public:
    PipelineModelo(const QString& nome, const QString& userName, db::DataSet* dados, QObject* dono);
    QString UserName;
    void first() override;
    // A source the layout reads beside its body's is never walked: it opens on first use.
    bool eof() const override;
    bool hasField(const QString& name) const override;
    QVariant value(const QString& name) const override;
    QString displayText(const QString& name, const QString& displayFormat) const override;

private:
    void garante() const;
    bool lido_ = false;
};

// The data components both template windows build from a template's statements: the
// statements' query, one query, data source and (for a report) pipeline per statement,
// and their removal when the run ends.
namespace dadosmodelo {

// The text of a statement as lines (CR-LF or LF).
QStringList linhasSql(const QString& texto);
// The template's data statements: name, SQL and master's name, masters first.
std::unique_ptr<db::Query> consulta(QObject* dono, double modelo);
// A data query named `nomeObjeto` over the session's database.
db::Query* novaConsulta(QObject* dono, const QString& nomeObjeto, const QString& sql);
// The data source "RBds_" + nome over the query and, for a report (kind "R"), the
// pipeline "RBpp_" + nome the report reads.
void liga(QObject* dono, const QString& nome, db::Query* q, const QString& tipo, report::Report* relatorio);
// Frees each statement's pipeline, data source and query (prefixoConsulta + name) and its
// master's "rbMasterDs_"; `antes` sees each before it goes.
void remove(QObject* dono, double modelo, const QString& prefixoConsulta, report::Report* relatorio,
            const std::function<void(QObject*)>& antes = {});

// The window's data components last as long as one run, also when it fails.
template <class Janela>
struct RemoveAoFim {
    Janela* janela;
    double modelo;
    ~RemoveAoFim()
    {
        try {
            janela->RemoveDadosModelo(modelo);
        } catch (...) {
        }
    }
};

} // namespace dadosmodelo

// The date edit of a date parameter: a date without time, typed through its mask.
class TDateEdit : public QDateEdit {
    Q_OBJECT
public:
    explicit TDateEdit(const QString& name, QWidget* parent);
    QDate Date() const { return date(); }
    void SetDate(const QDate& d) { setDate(d); }
};

class TF_ImprimeDocumento : public framework::TF_Print_Form5, public ImpressaoDocumento {
    Q_OBJECT
public:
    explicit TF_ImprimeDocumento(QWidget* parent = nullptr);
    ~TF_ImprimeDocumento() override;

    dataaware::TEdit* edtDocumento;
    dataaware::TSpeedButton* btnDocumento;
    dataaware::TLabel* lblDocumento;
    dataaware::TGroupBox* gbParametros;
    db::Query* qryParametros;
    db::Query* Q_Reports;
    dataaware::DataSource* ppDS_Reports;
    std::unique_ptr<PipelineModelo> pp_Reports;

    QString NovoDocumento;
    QString AntigoDocumento;
    QString DiretorioTemp;
    std::unique_ptr<report::Report> CurrentReport;

    void FormCreate(QObject* Sender);
    void FormClose(QObject* Sender);
    void btnDocumentoClick(QObject* Sender);
    void edtDocumentoExit(QObject* Sender);
    void edtDocumentoKeyDown(QObject* Sender, ui::Word& Key, ui::TShiftState Shift);
    void edtDocumentoChange(QObject* Sender);
    void edtDocumentoEnter(QObject* Sender);
    void gbParametrosEnter(QObject* Sender);
    void B_VisualizaClick(QObject* Sender) override;
    void B_ImprimeClick(QObject* Sender) override;

    void LimpaParametros();
    void MontaParametros(const QString& modelo);
    QString ComandoSqlParametro(double modelo, const QString& nome);
    void BuscaParametroClick(QObject* Sender);
    void DescricaoParametroExit(QObject* Sender);
    void BuscaListaValoresClick(QObject* Sender);

    // Kind "R" (report, with pipelines) or "D" (word processor).
    void CriaDadosModelo(const QString& tipo, double modelo);
    void AtribuiParametros(double modelo);
    void RemoveDadosModelo(double modelo);
    // The data query "RBqry_" + name of the current build; nullptr when there is none.
    db::Query* dadosModelo(const QString& nome) const;
    // The data queries of the current build, masters first.
    QList<db::Query*> consultasModelo() const { return consultas_; }

    void NovoRelatorioModelo();
    void VisualizaRelatorioModelo(double modelo);
    void ImprimeRelatorioModelo(double modelo);

    // Without showing the window: the template filled from `Params` by name.
    void VisualizaDocumentoSemTela(double ID, const db::ParamList& Params, QObject* Sender);
    void ImprimeDocumentoSemTela(double ID, const db::ParamList& Params, QObject* Sender);
    void ImprimeDocumentoSemTela(double idDocumento, const QList<QPair<QString, QString>>& parametros) override;

    void LiberaEditorTexto();
    // The panel control of a parameter, its name matched without case.
    QWidget* controleParametro(const QString& nome) const;

    // Replaced by the tests: runs the global search window.
    // `valores`: parameter values bound to the statement (a list-of-values look-up).
    static std::function<QVariant(const QString& sql, const db::ParamList* valores, int resultado, int campo,
                                  int operador)>&
    pesquisa();
    // Replaced by the tests: sends a report to its printer.
    static std::function<void(report::Report&)>& imprimeRelatorio();

private:
    void executaModelo(QObject* Sender, bool visualiza);
    void preparaRelatorio(double modelo);
    void preencheParametros(const db::ParamList& Params);
    void cresce(int pixels);
    QString sqlConsulta(const QString& sql);

    std::unique_ptr<EditorTextoModelo> editor_;
    QList<db::Query*> consultas_;
};

extern TF_ImprimeDocumento* F_ImprimeDocumento;

// The commitment term and the manager window print through this window.
void registrarImpressaoDocumento();

} // namespace talvo::edoc
