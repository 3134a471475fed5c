// The cargo-insurance buttons of the CT-e tabs of the manager-mode window and the run they
// start, also the last step of a CT-e send, resolve or cancellation.

#include "edoc/U_eDoc.h"
#include "edoc/U_eDocAverbacao.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QTextEdit>

namespace talvo::edoc {

namespace {

QString textoErroAverbacao(const std::exception& e)
{
    if (const auto* m = dynamic_cast<const ErroManager*>(&e))
        return m->texto();
    return QString::fromUtf8(e.what());
}

void selecionarNaChave1(const std::vector<CTeSelecionado>& ctes)
{
    frame::LimpaClausulaIn(1);
    for (const CTeSelecionado& c : ctes)
        frame::InsereClausulaIn(1, c.id_cte);
}

} // namespace

void TF_eDoc::montarAverbacaoCTe()
{
    const auto cria = [this](QWidget* aba, const char* nome) {
        auto* b = new QPushButton(QStringLiteral("Averbar Seguro"), aba);
        b->setObjectName(QString::fromLatin1(nome));
        if (auto* l = qobject_cast<QBoxLayout*>(aba->layout()))
            l->addWidget(b, 0, Qt::AlignLeft);
        connect(b, &QPushButton::clicked, this, [this] { ui::guarded(this, [this] { btnAverbarSeguroClick(); }); });
        return b;
    };
    btnAverbarSeguroManual = cria(TabSheetCTe, "btnAverbarSeguroManual");
    btnAverbarSeguro = cria(TabSheetViagem, "btnAverbarSeguro");
}

void TF_eDoc::btnAverbarSeguroClick()
{
    if (FSemControle) {
        ui::MessageDlg(QStringLiteral("Atenção! \"Não poder ser efetuada a Averbação do Documento Fiscal\"! Processo sem Controle."),
                       ui::mtWarning, {ui::mbOK});
        ui::Abort();
    }
    try {
        RichProgresso->clear();
        exibirLog(QStringLiteral("Iniciando processo de Averbação Seguro CTe..."), kCorProgresso);
        processaAverbacaoCTe(ctesSelecionados(selecionarCTe()), false);
    } catch (const std::exception&) {
        // the run logged what went wrong
    }
}

void TF_eDoc::processaAverbacaoCTe(const std::vector<CTeSelecionado>& selecao, bool atualizarStatus)
{
    AverbacaoCTe averbacao;
    averbacao.exibirLog = [this](const QString& t, const QColor& c) { exibirLog(t, c); };
    averbacao.averbar = averbarSeguroCTe;
    // The user's CT-e are marked again at the end, not those of the pending list that
    // Q_CTeSelecionado holds by then.
    const auto remarcar = [this, &selecao] {
        selecionarNaChave1(selecao);
        remarcarSelecaoCTe(selecao);
    };
    try {
        // the rows as they stand now: a send or a cancellation has just changed their status
        selecionarNaChave1(selecao);
        Q_CTeSelecionado->Close();
        Q_CTeSelecionado->SetDatabase(&frame::Data_Base());
        Q_CTeSelecionado->Open();
        const std::vector<CTeSelecionado> atuais = ctesSelecionados(Q_CTeSelecionado);
        if (!atuais.empty() && atualizarStatus)
            consultarStatusServicoCTe();
        averbacao.averbaCTes(atuais);
        averbacao.averbaCTes(ctesSelecionados(selecionarCTeAverbacaoPendente()));
        remarcar();
    } catch (const std::exception& e) {
        remarcar();
        exibirLog(textoErroAverbacao(e), kCorErro);
    }
}

db::Query* TF_eDoc::selecionarCTeAverbacaoPendente()
{
    AverbacaoCTe averbacao;
    const std::vector<double> pendentes = averbacao.ctesPendentesAverbacao();
    frame::LimpaClausulaIn(1);
    for (double id : pendentes)
        frame::InsereClausulaIn(1, id);
    Q_CTeSelecionado->Close();
    Q_CTeSelecionado->SetDatabase(&frame::Data_Base());
    Q_CTeSelecionado->Open();
    return Q_CTeSelecionado;
}

} // namespace talvo::edoc
