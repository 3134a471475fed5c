// The native window's Documents and Certificates buttons: the shared documents core over
// the window's selection, the per-plant trade bills through the library's exports, and the
// certificate window once per selected note.

#include "edoc/native/U_eDoc_Nativo_Viagem.h"

#include "edoc/native/U_eDoc_Nativo.h"
#include "edoc/native/U_eDoc_Nativo_Boletos.h"
#include "edoc/native/U_eDoc_Nativo_Interno.h"

#include "edoc/DuplicataConsultas.h"
#include "edoc/U_eDoc.h"
#include "edoc/U_eDocDocumentos.h"
#include "edoc/U_eDocPlugBoleto.h"
#include "frame/Extenso.h"
#include "frame/PrintDispatch.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/plugin/ExportMacros.h"
#include "platform/plugin/PrintForm.h"
#include "platform/textprint/TextFile.h"
#include "platform/ui/Dialogs.h"

namespace talvo::edoc {

using namespace nativo;

namespace {

// What the library's trade-bill layouts read of an invoiced-notes window: its trade-bill
// statements, the load of the bills (Q_Nota_Fiscal), the statement chosen, the amount in
// words and the printer file.
class FormaDuplicatas : public plugin::PrintForm {
public:
    // The load number is wrapped in a one-row query because the layouts read it as a field of
    // Q_Nota_Fiscal. Every query made here gets dono_ as its parent, which frees it and lets
    // query() find it by object name.
    FormaDuplicatas(const QString& sql, double romaneio)
        : sql_(sql)
    {
        consultas_ = CriaConsultasDuplicata(&dono_, &frame::Data_Base());
        auto* nota = new db::Query(&dono_);
        nota->setObjectName(QStringLiteral("Q_Nota_Fiscal"));
        nota->SetDatabase(&frame::Data_Base());
        nota->SQL().setLines({QStringLiteral("SELECT :SEQUENCIAL_ROMANEIO SEQUENCIAL_ROMANEIO FROM DUAL")});
        nota->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->SetAsFloat(romaneio);
        nota->Open();
    }

    QString formName() const override { return QStringLiteral("F_Nota_Faturada"); }
    // Names are compared in lower case, and an unknown one gives an invalid QVariant. The amount
    // in words is cut into three lines of 90 characters: a text of 200 gives 90, 90 and 20, and
    // whatever passes 270 appears only in the full extenso.
    QVariant field(const QString& name) const override
    {
        const QString n = name.toLower();
        if (n == u"sql_impressao_duplicata") return sql_;
        if (n == u"extenso") return extenso_;
        if (n == u"texto1") return extenso_.mid(0, 90);
        if (n == u"texto2") return extenso_.mid(90, 90);
        if (n == u"texto3") return extenso_.mid(180, 90);
        return {};
    }
    // Writing extenso takes a number and stores its wording, so reading the field back returns
    // text, not the value that was set. False tells the caller that the field cannot be written.
    bool setField(const QString& name, const QVariant& value) override
    {
        const QString n = name.toLower();
        if (n == u"sql_impressao_duplicata") {
            sql_ = value.toString();
        } else if (n == u"extenso") {
            frame::TExtenso e;
            e.Value = value.toDouble();
            extenso_ = e.Text();
        } else {
            return false;
        }
        return true;
    }
    db::Query* query(const QString& name) const override { return dono_.findChild<db::Query*>(name, Qt::FindDirectChildrenOnly); }
    textprint::TRDprint* printer(const QString&) const override { return nullptr; }
    // Only the name F, in either case, has a file; the others get null. The file belongs to this
    // form and lives as long as it does.
    textprint::TextPrintFile* textFile(const QString& name) override
    {
        return name.compare(QLatin1String("F"), Qt::CaseInsensitive) == 0 ? &F_ : nullptr;
    }

private:
    QObject dono_;
    ConsultasDuplicata consultas_;
    QString sql_;
    QString extenso_;
    textprint::TextPrintFile F_;
};

// Swallows every failure, which also makes it fit for the destructor of LimpaZero, where an
// escaping exception would end the program.
void limpaChave(int chave)
{
    try {
        frame::LimpaClausulaIn(chave);
    } catch (...) {
        // the rows go with the session
    }
}

// The notes of the selection from its current row to its end.
std::vector<NotaSelecionada> notasDesdeAtual(db::Query* q)
{
    // Reading starts at the current row and leaves the cursor past the last one. Callers that want
    // the whole selection must go to the first row before, and rewind before reading it again. A
    // null or closed query gives an empty list.
    std::vector<NotaSelecionada> r;
    if (!q || !q->Active())
        return r;
    for (; !q->Eof(); q->Next()) {
        NotaSelecionada n;
        n.id_nota_fiscal = q->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsInteger();
        n.numero_documento = q->FieldByName(QStringLiteral("NUMERO_DOCUMENTO"))->AsString();
        n.serie = q->FieldByName(QStringLiteral("SERIE"))->AsString();
        n.situacao = q->FieldByName(QStringLiteral("SITUACAO"))->AsString();
        n.chave_acesso = q->FieldByName(QStringLiteral("CHAVE_ACESSO"))->AsString();
        n.forma_emissao = q->FieldByName(QStringLiteral("FORMA_EMISSAO"))->AsString();
        r.push_back(n);
    }
    return r;
}

} // namespace

// Prints through the library's own export whose name matches the layout, ignoring case. It returns
// false, with nothing touched, when there is no such PrintA export, so the caller can tell that
// the layout was not handled here.
bool nativo::imprimeDuplicataPlanta(const QString& layout, const QString& sqlImpressaoDuplicata, double sequencialRomaneio)
{
    QString nome;
    for (const plugin::ExportEntry& e : plugin::ownExports().entries())
        if (e.kind == plugin::ExportKind::PrintA && QString::fromLatin1(e.name).compare(layout, Qt::CaseInsensitive) == 0)
            nome = QString::fromLatin1(e.name);
    if (nome.isEmpty())
        return false;
    // the layouts print the notes under key 0: the outgoing notes with trade bills
    struct LimpaZero {
        // Key 0 is emptied on every way out, including an exception from the printing. As this
        // object is declared before the form, it runs after the form is gone.
        ~LimpaZero() { limpaChave(0); }
    } limpaZero;
    // Called directly and not through limpaChave, so a failure stops the printing: notes left
    // under key 0 would otherwise be printed with these.
    frame::LimpaClausulaIn(0);
    db::Query notas;
    notas.SetDatabase(&frame::Data_Base());
    notas.SQL().setLines({QStringLiteral("SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 8 ORDER BY NUMERO")});
    notas.Open();
    // The numbers are read to the end before the first insert, because the inserts go into the
    // same table the query reads from.
    QList<double> numeros;
    for (; !notas.Eof(); notas.Next())
        numeros << notas.Fields()[0]->AsFloat();
    for (double n : numeros)
        frame::InsereClausulaIn(0, n);
    FormaDuplicatas forma(sqlImpressaoDuplicata, sequencialRomaneio);
    // The export receives the address of this pointer, so both the pointer and the form must stay
    // alive until the call returns.
    plugin::PrintForm* variavel = &forma;
    frame::ExecutaImpressaoA(nome, &variavel);
    return true;
}

DocumentosDaJanela::DocumentosDaJanela() = default;
DocumentosDaJanela::~DocumentosDaJanela() = default;

// Wires the shared documents core to the window. The callbacks capture the window, the core and
// the bills by reference: the last two sit on the heap, so handing over the returned object does
// not move them, but the window must outlive it.
std::unique_ptr<DocumentosDaJanela> nativo::documentosDaJanela(TF_eDoc_Nativo& j)
{
    auto r = std::make_unique<DocumentosDaJanela>();
    r->boletos = boletosDaJanela(j);
    r->documentos = std::make_unique<DocumentosFinanceiros>(*r->boletos);
    DocumentosFinanceiros& d = *r->documentos;
    BoletosPlugBoleto& b = *r->boletos;
    d.abaTransporte = [&j] { return j.abaCTeAtiva() || j.abaMDFeAtiva(); };
    // Lists the selected CT-e under key 16, then opens the transport print window if one is
    // registered. Without it the function returns early and geraNotaEntradaCartaFrete is not
    // called either.
    d.documentosTransporte = [&j] {
        limpaChave(16);
        try {
            db::Query* selecao = j.selecionarCTe();
            for (selecao->First(); !selecao->Eof(); selecao->Next())
                frame::InsereClausulaIn(16, selecao->FieldByName(QStringLiteral("ID_CTE"))->AsInteger());
        } catch (const std::exception&) {
            // what went in so far stays
        }
        if (!mostrarImpressaoDocumentosNativo)
            return;
        mostrarImpressaoDocumentosNativo(j);
        j.geraNotaEntradaCartaFrete();
    };
    d.habilitaBotoes = [&j](bool habilitar) { j.habilitaBotoes(habilitar, false); };
    d.selecionarNFe = [&j] { return j.selecionarNFe(); };
    d.notasSelecionadas = [](db::Query* q) {
        q->First();
        return notasDesdeAtual(q);
    };
    // The load number comes from the first row of the financial documents, or is 0 when there are
    // none. The statement is read from the core at the moment of the call, not when the callback
    // is set.
    d.imprimeDuplicataPlanta = [&d, &b](const QString& layout) {
        db::Query& financeiros = *b.Q_Documentos_Financeiros;
        financeiros.First();
        const double romaneio = financeiros.IsEmpty() ? 0 : financeiros.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsFloat();
        return imprimeDuplicataPlanta(layout, d.sql_impressao_duplicata, romaneio);
    };
    d.imprimeValePallet = true;
    return r;
}

void TF_eDoc_Nativo::btnDocumentosClick(QObject*)
{
    std::unique_ptr<DocumentosDaJanela> d = documentosDaJanela(*this);
    d->documentos->btnDocumentosClick();
}

// Checks from the query's current row onward and leaves it at the end. An empty text means the
// selection is accepted; otherwise the text is shown and Abort leaves the caller too.
void TF_eDoc_Nativo::verificaSelecaoAutorizada(db::Query* query)
{
    const QString aviso = edoc::verificaSelecaoAutorizada(notasDesdeAtual(query));
    if (!aviso.isEmpty()) {
        avisar(aviso);
        ui::Abort();
    }
}

bool TF_eDoc_Nativo::titulosBaixados()
{
    return boletosDaJanela(*this)->titulosBaixados();
}

void TF_eDoc_Nativo::BtnCertificadosClick(QObject*)
{
    db::Query* selecao = selecionarNFe();
    selecao->First();
    // The check runs even when no certificate window is registered, and it moves the cursor to the
    // end, which is why the loop below starts with First again.
    verificaSelecaoAutorizada(selecao);
    if (!criarCertificadoInspecao)
        return;
    // the certificate window reads its note from the selection's current row
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
        // Each window is destroyed at the end of its turn, before the cursor moves to the next
        // note. A null one is skipped and the loop goes on.
        std::unique_ptr<ICertificadoInspecao> janela =
            criarCertificadoInspecao(this, selecao->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsInteger());
        if (janela)
            janela->ExecutaDialogoImpressao();
    }
}

} // namespace talvo::edoc
