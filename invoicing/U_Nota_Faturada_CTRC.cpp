/*
 * Asks what to do with one load's freight and carries the answer out from the OK button. The
 * opener fills in the load, the freight text and the notes before showing the dialog; OK then
 * hands them to the generation window, or opens the freight list narrowed to the load. Q_FreteCTRC
 * serves only the second path, supplying the company and the start date that the list opens with.
 */
#include "invoicing/U_Nota_Faturada_CTRC.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "invoicing/U_Fretes_CTRC.h"
#include "platform/ui/Dialogs.h"

#include <QVBoxLayout>

#include <memory>

namespace talvo::invoicing {

TF_Nota_Faturada_CTRC::TF_Nota_Faturada_CTRC(QWidget* parent) : framework::TFilter(parent)
{
    setObjectName(QStringLiteral("F_Nota_Faturada_CTRC"));
    SetCaption(QStringLiteral("Opções"));
    cxRadioGroup1 = new dataaware::TDBRadioGroup(this);
    cxRadioGroup1->setObjectName(QStringLiteral("cxRadioGroup1"));
    cxRadioGroup1->SetItems({QStringLiteral("Editar CTRC"), QStringLiteral("Gerar CTRC")});
    cxRadioGroup1->SetItemIndex(0);
    auto* corpo = new QWidget(this);
    auto* coluna = new QVBoxLayout(corpo);
    coluna->addWidget(cxRadioGroup1);
    coluna->addStretch();
    formLayout()->addWidget(corpo, 1);
    Q_FreteCTRC = new db::Query(this);
    Q_FreteCTRC->setObjectName(QStringLiteral("Q_FreteCTRC"));
    Q_FreteCTRC->SetDatabase(&frame::Data_Base());
    // The (+) on the trip keeps a freight bill that has no trip; its data_fechamento_frete then
    // comes back null.
    Q_FreteCTRC->SQL().setLines({
        QStringLiteral("SELECT /*PRG# 8372*/ f.Id_Frete_Ctrc, f.situacao, f.numero_ctrc, f.codigo_empresa, f.data_emissao,"),
        QStringLiteral("       v.data_fechamento_frete"),
        QStringLiteral("  FROM TALVO_PEC.FRETE_CTRC f, TALVO_MAT.NOTA_SAIDA n, TALVO_VEN.VIAGEM_TRANSPORTADORA v"),
        QStringLiteral(" WHERE n.sequencial_nota_saida = f.sequencial_nota_saida"),
        QStringLiteral("   AND v.id_viagem_transportadora(+) = f.id_viagem_transportadora"),
        QStringLiteral("   AND n.sequencial_romaneio = :sequencial_romaneio"),
    });
    resize(300, 150);
}

void TF_Nota_Faturada_CTRC::B_OKClick(QObject* Sender)
{
    SetActiveControl(nullptr);
    setModalResult(ui::mrOk);
    if (cxRadioGroup1->ItemIndex() == 1) {
        std::unique_ptr<TF_GerarFrete> gerar(new TF_GerarFrete());
        gerar->sequencial_romaneio = sequencial_romaneio;
        gerar->frete_romaneio = frete_romaneio;
        gerar->Notas = Notas;
        gerar->ShowModal();
    } else {
        Q_FreteCTRC->Close();
        Q_FreteCTRC->ParamByName(QStringLiteral("sequencial_romaneio"))->SetValue(sequencial_romaneio);
        Q_FreteCTRC->Open();
        std::unique_ptr<TF_Fretes_CTRC> lista(new TF_Fretes_CTRC(this));
        lista->editar_frete = true;
        db::Query* q = lista->Q_Fretes;
        // The clause is appended after the list's own SQL, so that text must end where a WHERE can
        // still follow, with no WHERE or ORDER BY of its own.
        q->SQL().setLines(QStringList(q->SQL().lines()) << QStringLiteral("WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO "));
        lista->Q_Empresa->Close();
        lista->Q_Empresa->Open();
        lista->DBLookupComboBox1->reloadList();
        // With no bill for the load the list falls back to the current company, and the period
        // becomes today to today; otherwise it runs from the bill's issue date to today.
        const QVariant empresa = Q_FreteCTRC->IsEmpty() ? frame::EmpresaAtual()
                                                        : Q_FreteCTRC->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value();
        const QDate hoje = frame::DataServidor().date();
        const QDate inicio = Q_FreteCTRC->IsEmpty() ? hoje
                                                    : Q_FreteCTRC->FieldByName(QStringLiteral("DATA_EMISSAO"))->AsDateTime().date();
        lista->DBLookupComboBox1->SetKeyValue(empresa);
        lista->VuvoduDateTimeEdit1->setDate(inicio);
        lista->VuvoduDateTimeEdit2->setDate(hoje);
        lista->cbPendentes->setChecked(true);
        lista->cbImpressos->setChecked(true);
        lista->cbCancelados->setChecked(true);
        // Set only after the SQL has changed, because this parameter comes with the clause
        // appended above.
        q->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->SetAsFloat(sequencial_romaneio.toDouble());
        lista->ShowModal();
    }
    TFilter::B_OKClick(Sender);
}

} // namespace talvo::invoicing
