/*
 * Builds and drives the edit form of one freight bill, working directly on the current record of
 * the list form's Q_Fretes; the transported notes have their own query and dialog. The constructor
 * registers edits, buttons and labels by column or object name, and those names steer the rest:
 * leaving a field goes to SaiCampo, and a search button goes to PesquisaCampo, which hands the
 * chosen key back to SaiCampo. Values computed or looked up are stored through poe, which puts the
 * bill into edit state when needed. FormShow must run on each opening, because it loads the notes
 * and the old values that later comparisons rely on.
 */
#include "invoicing/U_Fretes_CTRC_Detalhe.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "invoicing/FreteCTRCRegras.h"
#include "invoicing/Pesquisa.h"
#include "invoicing/U_Frete_CTRC_Nota.h"
#include "invoicing/U_Fretes_CTRC.h"
#include "platform/format/Numbers.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <memory>

namespace talvo::invoicing {

namespace {

// Returns a closed query owned by the caller and freed when the unique_ptr leaves scope. Callers
// bind the parameters and call Open themselves, and must copy out what they need before the
// pointer goes.
std::unique_ptr<db::Query> consulta(const QStringList& linhas)
{
    auto q = std::make_unique<db::Query>();
    q->SetDatabase(&frame::Data_Base());
    q->SQL().setLines(linhas);
    return q;
}

// Looks up one column by key. The argument order differs from BuscaCampoTabela, which takes the
// extra condition before the key value; here the condition comes last so that it can be left out.
QVariant busca(const char* tabela, const char* coluna, const char* chave, const QVariant& valor,
               const QString& condicao = QString())
{
    return frame::BuscaCampoTabela(QString::fromLatin1(tabela), QString::fromLatin1(coluna), QString::fromLatin1(chave),
                                   condicao, valor);
}

// Null, empty and blanks-only text count as empty, but zero does not, since a code of 0 reads as
// "0". Where zero also means no code, as in precoFrete, the caller tests for it separately.
bool vazio(const QVariant& v)
{
    return v.isNull() || v.toString().trimmed().isEmpty();
}

// One look-up or edit row: caption, the edit, its search button and description labels.
struct Linha {
    QString legenda;
    // Doubles as the bound column, the key in Campos and Botoes, and the name SaiCampo and
    // PesquisaCampo branch on, so its spelling must agree in all those places.
    QString campo;
    // A row with a button needs a matching branch in PesquisaCampo; without one the SQL there
    // stays empty and the click does nothing.
    bool botao = false;
    QStringList rotulos; // names of the description labels
};

} // namespace

// The list form must have created Q_Fretes before this runs. Inside, DS_Fretes has to exist before
// the rows are bound to it, and a field must be registered by its group before it is looked up by
// name: indexing Campos with an unknown name would insert a null pointer, which is then
// dereferenced.
TF_Fretes_CTRC_Detalhe::TF_Fretes_CTRC_Detalhe(TF_Fretes_CTRC* lista) : framework::TF_DetailGrid2(lista), lista_(lista)
{
    setObjectName(QStringLiteral("F_Fretes_CTRC_Detalhe"));
    SetCaption(QStringLiteral("Detalhes Fretes"));
    DS_Fretes = new dataaware::DataSource(this);
    DS_Fretes->setObjectName(QStringLiteral("DS_Fretes"));
    DS_Fretes->SetDataSet(lista->Q_Fretes);

    Q_FreteCTRCNota = new db::Query(this);
    Q_FreteCTRCNota->setObjectName(QStringLiteral("Q_FreteCTRCNota"));
    Q_FreteCTRCNota->SetDatabase(&frame::Data_Base());
    Q_FreteCTRCNota->SetCachedUpdates(true);
    // The outer joins keep a note that has no NOTA_SAIDA row, such as one from a third party; an
    // inner join would drop it from the grid. In the DECODE on MODELO_NF, whatever is not '55' is
    // shown as 'NF Modelo 1A'.
    Q_FreteCTRCNota->SQL().setLines({
        QStringLiteral("SELECT T.ID_FRETE_CTRC_NOTA, T.ID_FRETE_CTRC, T.SEQUENCIAL_NOTA_SAIDA, T.NOTA_FISCAL_PROPRIA,"),
        QStringLiteral("       T.SERIE, T.NUMERO_DOCUMENTO, T.DATA_EMISSAO, T.BASE_CALCULO_ICMS, T.VALOR_ICMS,"),
        QStringLiteral("       T.BASE_CALCULO_ICMS_ST, T.VALOR_ICMS_ST, T.VALOR_PRODUTOS, T.VALOR_TOTAL_NF,"),
        QStringLiteral("       T.CODIGO_NATUREZA_OPERACAO, T.MODELO_NF, T.CHAVE_ACESSO_NFE,"),
        QStringLiteral("       DECODE(T.NOTA_FISCAL_PROPRIA, 1, 'PRÓPRIA', 0, 'TERCEIROS') NF_PROPRIA_DESCRICAO,"),
        QStringLiteral("       DECODE(T.MODELO_NF, '55', 'NFe', 'NF Modelo 1A') MODELO_DESCRICAO,"),
        QStringLiteral("       NF.CHAVE_ACESSO"),
        QStringLiteral("  FROM TALVO_PEC.FRETE_CTRC_NOTA T, TALVO_MAT.NOTA_SAIDA NS, TALVO_NFE.NOTA_FISCAL NF"),
        QStringLiteral(" WHERE T.ID_FRETE_CTRC = :ID_FRETE_CTRC"),
        QStringLiteral("   AND NS.SEQUENCIAL_NOTA_SAIDA(+) = T.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("   AND NF.ID_NOTA_FISCAL(+) = NS.ID_NOTA_FISCAL"),
        QStringLiteral(" ORDER BY T.ID_FRETE_CTRC_NOTA"),
    });
    // This one list feeds both the INSERT and the UPDATE. It leaves out the two DECODE
    // descriptions and NF.CHAVE_ACESSO, which the SELECT returns but which are not columns of
    // FRETE_CTRC_NOTA. The separator must stay a comma and one space, because the split below
    // depends on it.
    const QString colunasNota = QStringLiteral(
        "ID_FRETE_CTRC_NOTA, ID_FRETE_CTRC, SEQUENCIAL_NOTA_SAIDA, NOTA_FISCAL_PROPRIA, SERIE, NUMERO_DOCUMENTO, "
        "DATA_EMISSAO, BASE_CALCULO_ICMS, VALOR_ICMS, BASE_CALCULO_ICMS_ST, VALOR_ICMS_ST, VALOR_PRODUTOS, "
        "VALOR_TOTAL_NF, CODIGO_NATUREZA_OPERACAO, MODELO_NF, CHAVE_ACESSO_NFE");
    QStringList valores, atribuicoes;
    // SERIE, for example, gives ":SERIE" for the VALUES list and "SERIE = :SERIE" for the SET
    // list, so the two statements cannot drift apart when a column is added.
    for (const QString& c : colunasNota.split(QStringLiteral(", "))) {
        valores << u':' + c;
        atribuicoes << c + QStringLiteral(" = :") + c;
    }
    UpdFreteCTRCNota = new db::UpdateSQL(this);
    UpdFreteCTRCNota->setObjectName(QStringLiteral("UpdFreteCTRCNota"));
    UpdFreteCTRCNota->InsertSQL().setLines({QStringLiteral("INSERT INTO TALVO_PEC.FRETE_CTRC_NOTA (") + colunasNota
                                            + QStringLiteral(") VALUES (") + valores.join(QStringLiteral(", ")) + u')'});
    // The key is part of the SET list too, so the row is found by the OLD_ parameter, which
    // carries the value from before the edit.
    UpdFreteCTRCNota->ModifySQL().setLines({QStringLiteral("UPDATE TALVO_PEC.FRETE_CTRC_NOTA SET ")
                                            + atribuicoes.join(QStringLiteral(", "))
                                            + QStringLiteral(" WHERE ID_FRETE_CTRC_NOTA = :OLD_ID_FRETE_CTRC_NOTA")});
    UpdFreteCTRCNota->DeleteSQL().setLines(
        {QStringLiteral("DELETE FROM TALVO_PEC.FRETE_CTRC_NOTA WHERE ID_FRETE_CTRC_NOTA = :OLD_ID_FRETE_CTRC_NOTA")});
    Q_FreteCTRCNota->SetUpdateObject(UpdFreteCTRCNota);
    // The key is drawn from the sequence at insert and not at post, so a cancelled note leaves a
    // gap in the numbers. ID_FRETE_CTRC is copied from the bill that is current at this moment, so
    // the bill must already have its key.
    Q_FreteCTRCNota->AfterInsert = [this](db::DataSet& d) {
        d.FieldByName(QStringLiteral("MODELO_NF"))->SetAsString(QStringLiteral("55"));
        d.FieldByName(QStringLiteral("NOTA_FISCAL_PROPRIA"))->SetAsInteger(1);
        d.FieldByName(QStringLiteral("ID_FRETE_CTRC_NOTA"))
            ->SetAsLargeInt(frame::ProximoValorSequencia(QStringLiteral("TALVO_PEC.SQ_FRETE_CTRC_NOTA")));
        d.FieldByName(QStringLiteral("ID_FRETE_CTRC"))->SetValue(valor("ID_FRETE_CTRC"));
    };
    // Keeps the notes of one bill to a single species by comparing the row about to be posted with
    // what the table already holds. A mismatch shows the reason and then aborts, so the post does
    // not happen.
    Q_FreteCTRCNota->BeforePost = [this](db::DataSet& d) {
        // A model 1A note is forced to be a third party's, which overrides the 1 set on insert
        // whatever was chosen in the dialog.
        if (d.FieldByName(QStringLiteral("MODELO_NF"))->AsString() == QLatin1String("1A"))
            d.FieldByName(QStringLiteral("NOTA_FISCAL_PROPRIA"))->SetAsInteger(0);
        // Only the first row is looked at, the stored note with the lowest key, and it stands for
        // the species of the bill.
        auto q = consulta({QStringLiteral("SELECT MODELO_NF, DECODE(MODELO_NF, '55', 'NFe', 'NF Modelo 1A') MODELO_DESCRICAO"),
                           QStringLiteral("  FROM TALVO_PEC.FRETE_CTRC_NOTA WHERE ID_FRETE_CTRC = :ID_FRETE_CTRC"),
                           QStringLiteral(" ORDER BY ID_FRETE_CTRC_NOTA")});
        q->ParamByName(QStringLiteral("ID_FRETE_CTRC"))->SetValue(d.FieldByName(QStringLiteral("ID_FRETE_CTRC"))->Value());
        q->Open();
        // With no stored note any species is accepted. With a stored '55', a new '55' passes and a
        // new '1A' is refused with the description of the stored one.
        if (!q->IsEmpty()
            && q->FieldByName(QStringLiteral("MODELO_NF"))->AsString() != d.FieldByName(QStringLiteral("MODELO_NF"))->AsString()) {
            ui::MessageDlg(QStringLiteral("Não é possível inserir a nota com a espécie informada, pois já existe(m) "
                                          "nota(s) cadastras com a espécie ")
                               + q->FieldByName(QStringLiteral("MODELO_DESCRICAO"))->AsString()
                               + QStringLiteral("!\rSomente é possível inserir notas com a mesma espécie."),
                           ui::mtError, {ui::mbOK});
            ui::Abort();
        }
    };
    Q_FreteCTRCNota->AfterOpen = [](db::DataSet& d) {
        for (const char* c : {"BASE_CALCULO_ICMS", "VALOR_ICMS", "BASE_CALCULO_ICMS_ST", "VALOR_ICMS_ST", "VALOR_PRODUTOS",
                              "VALOR_TOTAL_NF"})
            d.FieldByName(QString::fromLatin1(c))->SetDisplayFormat(QStringLiteral(",0.00"));
    };
    DS_FreteCTRCNota = new dataaware::DataSource(this);
    DS_FreteCTRCNota->SetDataSet(Q_FreteCTRCNota);
    // With AutoEdit off and the grid below read-only, typing in the grid cannot start an edit;
    // notes are changed through the note dialog.
    DS_FreteCTRCNota->SetAutoEdit(false);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabCTRC = new QWidget;
    TabCTRC->setObjectName(QStringLiteral("TabCTRC"));
    TabDadosAdicionais = new QWidget;
    TabDadosAdicionais->setObjectName(QStringLiteral("TabDadosAdicionais"));
    TabNotaFiscal = new QWidget;
    TabNotaFiscal->setObjectName(QStringLiteral("TabNotaFiscal"));
    PageControl1->addTab(TabCTRC, QStringLiteral("&CTRC"));
    PageControl1->addTab(TabDadosAdicionais, QStringLiteral("Dados Adicionais"));
    PageControl1->addTab(TabNotaFiscal, QStringLiteral("&Nota Fiscal Transportada"));

    // A group of rows: each an edit bound to its column, a search button when it has
    // a look-up, and its description labels.
    const auto grupo = [this](QWidget* pagina, const QString& titulo, const std::vector<Linha>& linhas, int colunas) {
        // The finished group is returned without being placed on the page, so the caller has to
        // add it to a layout. Its layout is a QGridLayout, which the casts further down rely on.
        auto* g = new QGroupBox(titulo, pagina);
        auto* grade = new QGridLayout(g);
        grade->setContentsMargins(6, 4, 6, 4);
        grade->setVerticalSpacing(3);
        int i = 0;
        for (const Linha& l : linhas) {
            // Each logical column takes four grid columns: caption, edit, button with labels, and
            // one left free. With 3 columns, the fifth row of the table (i = 4) lands in grid row
            // 1, grid column 4.
            const int r = i / colunas, c = (i % colunas) * 4;
            ++i;
            auto* e = new dataaware::TDBEdit(g);
            e->setObjectName(QStringLiteral("ed_") + l.campo);
            e->SetDataSource(DS_Fretes);
            e->SetDataField(l.campo);
            // Columns have to be unique across the form's groups, because a second row with the
            // same column would replace the first edit in this map.
            Campos[l.campo] = e;
            auto* legenda = new QLabel(l.legenda, g);
            legenda->setBuddy(e);
            grade->addWidget(legenda, r, c);
            grade->addWidget(e, r, c + 1);
            auto* descricoes = new QHBoxLayout;
            descricoes->setSpacing(6);
            if (l.botao) {
                auto* b = new dataaware::TSpeedButton(QStringLiteral("B_") + l.campo, QStringLiteral("..."), QString(), g);
                b->setFixedWidth(24);
                Botoes[l.campo] = b;
                // The handler outlives the row table, so it captures its own copy of the name and
                // not a reference to the loop variable.
                const QString campo = l.campo;
                b->OnClick = [this, campo](QObject*) { PesquisaCampo(campo); };
                descricoes->addWidget(b);
            }
            for (const QString& nome : l.rotulos) {
                auto* r = new QLabel(g);
                r->setObjectName(nome);
                // Never narrower than the name or number it shows.
                r->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
                Rotulos[nome] = r;
                descricoes->addWidget(r, 1);
            }
            descricoes->addStretch();
            grade->addLayout(descricoes, r, c + 2);
            const QString campo = l.campo;
            // Each edit gets this handler, including those for which SaiCampo has no branch; for
            // these, leaving the field does nothing.
            e->OnExit = [this, campo](QObject*) { SaiCampo(campo); };
        }
        return g;
    };

    // Page "&CTRC".
    auto* paginaCtrc = new QGridLayout(TabCTRC);
    paginaCtrc->setContentsMargins(4, 4, 4, 4);
    paginaCtrc->addWidget(grupo(TabCTRC, QString(),
                                {{QStringLiteral("Chave"), QStringLiteral("ID_FRETE_CTRC")},
                                 {QStringLiteral("N.° do CTRC"), QStringLiteral("NUMERO_CTRC")},
                                 {QStringLiteral("Série"), QStringLiteral("SERIE")},
                                 {QStringLiteral("Data de Emissão"), QStringLiteral("DATA_EMISSAO")},
                                 {QStringLiteral("Data de Retorno"), QStringLiteral("DATA_RETORNO")},
                                 {QStringLiteral("Data Previsão Entrega"), QStringLiteral("DATA_PREVISAO_ENTREGA")}},
                                3),
                          0, 0, 1, 2);
    // The key comes from the sequence in FormShow and is shown for information, so it must not be
    // typed over.
    Campos[QStringLiteral("ID_FRETE_CTRC")]->SetReadOnly(true);
    auto* escolhas = new QWidget(TabCTRC);
    auto* linhaEscolhas = new QHBoxLayout(escolhas);
    linhaEscolhas->setContentsMargins(0, 0, 0, 0);
    // Items and values are matched by position, so the two lists must have the same length and
    // order. The group is added to the shared row here; the returned pointer is kept only where a
    // member needs it.
    const auto radio = [&](const char* nome, const QString& titulo, const char* campo, const QStringList& itens,
                           const QStringList& valores) {
        auto* r = new dataaware::TDBRadioGroup(escolhas);
        r->setObjectName(QString::fromLatin1(nome));
        r->setTitle(titulo);
        r->SetItems(itens);
        r->SetValues(valores);
        r->SetColumns(int(itens.size()));
        r->SetDataSource(DS_Fretes);
        r->SetDataField(QString::fromLatin1(campo));
        linhaEscolhas->addWidget(r);
        return r;
    };
    // The stored codes are not consecutive: the third choice, "Outros", stores 3 and not 2.
    rgQuemPaga = radio("rgQuemPaga", QStringLiteral("Frete"), "QUEMPAGA",
                       {QStringLiteral("Pago"), QStringLiteral("A Pagar"), QStringLiteral("Outros")},
                       {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("3")});
    // These codes are the same as TIPO_FRETE in PRECO_FRETE: precoFrete copies that column
    // straight into TIPO_PRECO, so a change here has to be matched there.
    rgTipoPreco = radio("rgTipoPreco", QStringLiteral("Tipo de Frete "), "TIPO_PRECO",
                        {QStringLiteral("Carne"), QStringLiteral("Farinha"), QStringLiteral("Sebo")},
                        {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    radio("rgTipoViagem", QStringLiteral("Tipo Viagem"), "TIPO_VIAGEM", {QStringLiteral("Ida"), QStringLiteral("Volta")},
          {QStringLiteral("I"), QStringLiteral("V")});
    radio("rgTipoServico", QStringLiteral("Tipo Serviço"), "TIPO_SERVICO",
          {QStringLiteral("Normal"), QStringLiteral("Subcontratação")}, {QStringLiteral("0"), QStringLiteral("1")});
    paginaCtrc->addWidget(escolhas, 1, 0, 1, 2);
    auto* remetente = grupo(TabCTRC, QStringLiteral(" Remetente "),
                            {{QStringLiteral("Entidade"), QStringLiteral("ID_ENTIDADE_REMETENTE"), true,
                              {QStringLiteral("lbNomeRemetente")}},
                             {QStringLiteral("Propriedade"), QStringLiteral("ID_PROPRIEDADE_REMETENTE"), true, {}}},
                            1);
    // The sender's address, city, state and tax numbers have no edits on this form and appear only
    // in these labels. lbUFRemetente is more than display: SaiCampo reads its text back as the
    // sender's state when it looks for the CFOP.
    auto* rotulosRemetente = new QGridLayout;
    int linhaRotulo = 0;
    for (const auto& [nome, legenda] : std::vector<std::pair<const char*, const char*>>{
             {"lbEnderecoRemetente", "Endereço"}, {"lbCidadeRemetente", "Cidade"}, {"lbUFRemetente", "UF"},
             {"lbCNPJRemetente", "CNPJ"}, {"lbIERemetente", "Inscrição Estadual"}}) {
        auto* r = new QLabel(remetente);
        r->setObjectName(QString::fromLatin1(nome));
        Rotulos[QString::fromLatin1(nome)] = r;
        rotulosRemetente->addWidget(new QLabel(QString::fromUtf8(legenda), remetente), linhaRotulo, 0);
        rotulosRemetente->addWidget(r, linhaRotulo++, 1);
    }
    // The group's two rows occupy grid rows 0 and 1, so the labels go into row 2 and the check box
    // into row 3. Adding a row to the table above means moving both down.
    static_cast<QGridLayout*>(remetente->layout())->addLayout(rotulosRemetente, 2, 0, 1, 3);
    cbRuralRemetente = new dataaware::TDBCheckBox(remetente);
    cbRuralRemetente->setObjectName(QStringLiteral("cbRuralRemetente"));
    cbRuralRemetente->setText(QStringLiteral("Pr. Rural"));
    cbRuralRemetente->SetDataSource(DS_Fretes);
    cbRuralRemetente->SetDataField(QStringLiteral("PROPRIEDADE_RURAL_REMETENTE"));
    cbRuralRemetente->SetValueChecked(QStringLiteral("1"));
    cbRuralRemetente->SetValueUnchecked(QStringLiteral("0"));
    static_cast<QGridLayout*>(remetente->layout())->addWidget(cbRuralRemetente, 3, 1);
    auto* destinatario = grupo(TabCTRC, QStringLiteral(" Destinatário "),
                               {{QStringLiteral("Entidade"), QStringLiteral("ID_ENTIDADE_DESTINATARIO"), true,
                                 {QStringLiteral("lbNomeDestinatario")}},
                                {QStringLiteral("Propriedade"), QStringLiteral("ID_PROPRIEDADE_DESTINATARIO"), true, {}},
                                {QStringLiteral("Endereço"), QStringLiteral("ENDERECO_DESTINATARIO")},
                                {QStringLiteral("Cidade"), QStringLiteral("CIDADE_DESTINATARIO")},
                                {QStringLiteral("UF"), QStringLiteral("UF_DESTINATARIO"), false,
                                 {QStringLiteral("lbCNPJDestinatario"), QStringLiteral("lbIEDestinatario")}}},
                               1);
    cbRuralDestinatario = new dataaware::TDBCheckBox(destinatario);
    cbRuralDestinatario->setObjectName(QStringLiteral("cbRuralDestinatario"));
    cbRuralDestinatario->setText(QStringLiteral("Pr. Rural"));
    cbRuralDestinatario->SetDataSource(DS_Fretes);
    cbRuralDestinatario->SetDataField(QStringLiteral("PROPRIEDADE_RURAL_DESTINATARIO"));
    cbRuralDestinatario->SetValueChecked(QStringLiteral("1"));
    cbRuralDestinatario->SetValueUnchecked(QStringLiteral("0"));
    // Five rows occupy grid rows 0 to 4, which makes 5 the first free one.
    static_cast<QGridLayout*>(destinatario->layout())->addWidget(cbRuralDestinatario, 5, 1);
    // The click must reach aplicaRural at once, since it shows or hides the property field and
    // drops a property that no longer applies.
    for (dataaware::TDBCheckBox* c : {cbRuralRemetente, cbRuralDestinatario})
        c->OnClick = [this](QObject*) { aplicaRural(); };
    paginaCtrc->addWidget(remetente, 2, 0);
    paginaCtrc->addWidget(destinatario, 2, 1);
    paginaCtrc->addWidget(grupo(TabCTRC, QStringLiteral("Consignatário"),
                                {{QStringLiteral("Entidade"), QStringLiteral("ID_ENTIDADE_CONSIGNATARIO"), true, {}},
                                 {QStringLiteral("Nome"), QStringLiteral("NOME_CONSIGNATARIO")},
                                 {QStringLiteral("CNPJ"), QStringLiteral("CPF_CNPJ_CONSIGNATARIO")},
                                 {QStringLiteral("Inscrição"), QStringLiteral("RG_INSC_CONSIGNATARIO")},
                                 {QStringLiteral("Endereço"), QStringLiteral("ENDERECO_CONSIGNATARIO")},
                                 {QStringLiteral("Cidade"), QStringLiteral("CIDADE_CONSIGNATARIO")},
                                 {QStringLiteral("UF"), QStringLiteral("UF_CONSIGNATARIO")}},
                                2),
                          3, 0);
    // These three are copied from the entity record by entidade, so typing is closed; address,
    // city and state stay open to correction.
    for (const char* c : {"NOME_CONSIGNATARIO", "CPF_CNPJ_CONSIGNATARIO", "RG_INSC_CONSIGNATARIO"})
        Campos[QString::fromLatin1(c)]->SetReadOnly(true);
    paginaCtrc->addWidget(grupo(TabCTRC, QStringLiteral(" Veículo "),
                                {{QStringLiteral("Transportadora"), QStringLiteral("TRANSPORTADORA"), true,
                                  {QStringLiteral("lbTransportadora")}},
                                 {QStringLiteral("Cód. Veículo"), QStringLiteral("CODIGO_VEICULO"), true,
                                  {QStringLiteral("lbVeiculo")}},
                                 {QStringLiteral("Marca"), QStringLiteral("MARCA_VEICULO")},
                                 {QStringLiteral("Placa"), QStringLiteral("PLACA")},
                                 {QStringLiteral("UF"), QStringLiteral("UF_PLACA_V"), true},
                                 {QStringLiteral("Cidade"), QStringLiteral("ID_CIDADE_PLACA"), true,
                                  {QStringLiteral("lbCidadePlaca"), QStringLiteral("lbUFPlaca")}},
                                 {QStringLiteral("Placa Carreta"), QStringLiteral("PLACA_CARRETA")},
                                 {QStringLiteral("Motorista"), QStringLiteral("CODIGO_MOTORISTA"), true,
                                  {QStringLiteral("lbMotorista")}},
                                 {QStringLiteral("Viagem"), QStringLiteral("ID_VIAGEM_TRANSPORTADORA"), true}},
                                2),
                          3, 1);
    for (const char* c : {"MARCA_VEICULO", "PLACA", "UF_PLACA_V", "PLACA_CARRETA"})
        Campos[QString::fromLatin1(c)]->SetCharCase(dataaware::ecUpperCase);
    auto* composicao = grupo(TabCTRC, QStringLiteral(" Composição do Frete "),
                             {{QStringLiteral("Frete Peso/Vol"), QStringLiteral("PESO_FRETE")},
                              {QStringLiteral("Preço Frete"), QStringLiteral("ID_PRECO_FRETE"), true,
                               {QStringLiteral("lbPrecoFrete")}},
                              {QStringLiteral("Valor do Frete"), QStringLiteral("VALOR_SUBTOTAL")},
                              {QStringLiteral("Sec/Cat"), QStringLiteral("VALOR_SEC_CAT")},
                              {QStringLiteral("Despesas"), QStringLiteral("VALOR_DESPESAS")},
                              {QStringLiteral("Pedágio"), QStringLiteral("VALOR_PEDAGIO")},
                              {QStringLiteral("Outros"), QStringLiteral("VALOR_OUTROS")},
                              {QStringLiteral("Base de Cálculo"), QStringLiteral("BASE_CALCULO")},
                              {QStringLiteral("Alíquota"), QStringLiteral("ALIQUOTA")},
                              {QStringLiteral("Valor do ICMS"), QStringLiteral("VALOR_ICMS")},
                              {QStringLiteral("Sit. Trib. ICMS"), QStringLiteral("SITUACAO_TRIBUTACAO_ICMS"), true},
                              {QStringLiteral("Aliquota Red"), QStringLiteral("ALIQUOTA_REDUCAO")},
                              {QStringLiteral("Total Prestação"), QStringLiteral("VALOR_TOTAL")},
                              {QStringLiteral("CFOP"), QStringLiteral("CODIGO_NATUREZA_OPERACAO"), true}},
                             4);
    // Shows the price per tonne that precoFrete last found; it is a plain label and nothing reads
    // it back. Fourteen rows over four columns end in grid row 3 (13 / 4 = 3), so row 4 is free
    // for it.
    lbValorTonelada = new QLabel(composicao);
    lbValorTonelada->setObjectName(QStringLiteral("lbValorTonelada"));
    static_cast<QGridLayout*>(composicao->layout())->addWidget(new QLabel(QStringLiteral("Valor / Tonelada"), composicao), 4, 0);
    static_cast<QGridLayout*>(composicao->layout())->addWidget(lbValorTonelada, 4, 1);
    paginaCtrc->addWidget(composicao, 4, 0, 1, 2);
    // PESO_FRETE has no branch in SaiCampo, so a changed weight reaches the subtotal when the
    // focus enters VALOR_SUBTOTAL.
    Campos[QStringLiteral("VALOR_SUBTOTAL")]->OnEnter = [this](QObject*) { CalculaSubtotal(); };
    // Entering either field recomputes both, so the user sees current figures even after a change,
    // such as a new rate, that does not itself refresh the total.
    for (const char* c : {"BASE_CALCULO", "VALOR_TOTAL"})
        Campos[QString::fromLatin1(c)]->OnEnter = [this](QObject*) { Calcula_Total(); };
    // Remembers the price code as it was before typing, so that precoFrete can tell on exit
    // whether it really changed.
    Campos[QStringLiteral("ID_PRECO_FRETE")]->OnEnter = [this](QObject*) { v_old_id_preco_frete = valor("ID_PRECO_FRETE"); };

    // Page "Dados Adicionais".
    auto* paginaAdicional = new QVBoxLayout(TabDadosAdicionais);
    paginaAdicional->addWidget(grupo(TabDadosAdicionais, QString(),
                                     {{QStringLiteral("Local de Coleta"), QStringLiteral("ID_CIDADE_COLETA"), true,
                                       {QStringLiteral("lbCidadeColeta"), QStringLiteral("lbUFColeta")}},
                                      {QStringLiteral("Local da Entrega"), QStringLiteral("ID_CIDADE_ENTREGA"), true,
                                       {QStringLiteral("lbCidadeEntrega"), QStringLiteral("lbUFEntrega")}}},
                                     1));
    auto* obs = new QGroupBox(QStringLiteral("Observações"), TabDadosAdicionais);
    auto* linhaObs = new QHBoxLayout(obs);
    DBMemo1 = new dataaware::TDBMemo(obs);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->SetDataSource(DS_Fretes);
    DBMemo1->SetDataField(QStringLiteral("OBSERVACAO"));
    DBMemo1->SetCharCase(dataaware::ecUpperCase);
    linhaObs->addWidget(DBMemo1, 1);
    auto* botoesObs = new QVBoxLayout;
    B_InsereObservacao = new dataaware::TSpeedButton(QStringLiteral("B_InsereObservacao"), QStringLiteral("Padrão"),
                                                     QStringLiteral("Insere Observação Padrão (F8)"), obs);
    SpeedButton2 = new dataaware::TSpeedButton(QStringLiteral("SpeedButton2"), QStringLiteral("Condições"),
                                               QStringLiteral("Condições Especiais de Transpoortes"), obs);
    botoesObs->addWidget(B_InsereObservacao);
    botoesObs->addWidget(SpeedButton2);
    botoesObs->addStretch();
    linhaObs->addLayout(botoesObs);
    paginaAdicional->addWidget(obs);
    B_InsereObservacao->OnClick = [this](QObject*) { InsereObservacaoPadrao(); };
    SpeedButton2->OnClick = [this](QObject*) { CondicoesEspeciais(); };
    paginaAdicional->addWidget(grupo(TabDadosAdicionais, QStringLiteral("Seguradora"),
                                     {{QStringLiteral("Nr. RNTRC"), QStringLiteral("NUMERO_RNTRC")},
                                      {QStringLiteral("Seguradora"), QStringLiteral("SEGURADORA")},
                                      {QStringLiteral("Nr. Apólice"), QStringLiteral("NUMERO_APOLICE")},
                                      {QStringLiteral("Averbação"), QStringLiteral("AVERBACAO")},
                                      {QStringLiteral("Responsável Seguro"), QStringLiteral("RESPONSAVEL_SEGURO")}},
                                     2));
    paginaAdicional->addStretch();

    // Page "&Nota Fiscal Transportada".
    auto* paginaNota = new QVBoxLayout(TabNotaFiscal);
    // Kept as a member so that FormShow can lock the cargo fields alone. The page itself stays
    // enabled, which leaves the grid of notes browsable on a released bill.
    GroupBoxMercadoria = grupo(TabNotaFiscal, QStringLiteral(" Mercadoria Transportada "),
                               {{QStringLiteral("Natureza da Carga"), QStringLiteral("ID_NATUREZA_CARGA"), true,
                                 {QStringLiteral("lbNaturezaCarga")}},
                                {QStringLiteral("Quantidade"), QStringLiteral("QTDE_VOLUMES")},
                                {QStringLiteral("Espécie"), QStringLiteral("ESPECIE")},
                                {QStringLiteral("Peso (Kg)"), QStringLiteral("PESO_FATURA")},
                                {QStringLiteral("M³ / L"), QStringLiteral("M3_LITROS")},
                                {QStringLiteral("Valor da Mercadoria"), QStringLiteral("TOTAL_FATURA")},
                                {QStringLiteral("Unidade Medida"), QStringLiteral("UNIDADE_MEDIDA")}},
                               2);
    Campos[QStringLiteral("ESPECIE")]->SetCharCase(dataaware::ecUpperCase);
    paginaNota->addWidget(GroupBoxMercadoria);
    auto* notas = new QGroupBox(QStringLiteral("Dados Notas Fiscais Transportadas"), TabNotaFiscal);
    auto* colunaNotas = new QVBoxLayout(notas);
    auto* botoesNotas = new QHBoxLayout;
    B_Adiciona = new dataaware::TSpeedButton(QStringLiteral("B_Adiciona"), QStringLiteral("&Adiciona"),
                                             QStringLiteral("Inclui Itens Pedido"), notas);
    B_Altera = new dataaware::TSpeedButton(QStringLiteral("B_Altera"), QStringLiteral("&Modifica"),
                                           QStringLiteral("Altera Itens Pedido"), notas);
    B_Exclui = new dataaware::TSpeedButton(QStringLiteral("B_Exclui"), QStringLiteral("&Exclui"),
                                           QStringLiteral("Exclui Itens Pedido"), notas);
    for (auto* b : {B_Adiciona, B_Altera, B_Exclui})
        botoesNotas->addWidget(b);
    botoesNotas->addStretch();
    colunaNotas->addLayout(botoesNotas);
    DBGrid1 = new dataaware::TDBGrid(notas);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->SetDataSource(DS_FreteCTRCNota);
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetOptions(dataaware::dgTitles | dataaware::dgIndicator | dataaware::dgColumnResize | dataaware::dgRowSelect);
    // The totals show the products' and the note's values.
    DBGrid1->SetColumns({
        {QStringLiteral("NF_PROPRIA_DESCRICAO"), QStringLiteral("Tipo Nota")},
        {QStringLiteral("CHAVE_ACESSO_NFE"), QStringLiteral("Chave de Acesso")},
        {QStringLiteral("SERIE"), QStringLiteral("Série")},
        {QStringLiteral("MODELO_DESCRICAO"), QStringLiteral("Espécie")},
        {QStringLiteral("NUMERO_DOCUMENTO"), QStringLiteral("Documento")},
        {QStringLiteral("DATA_EMISSAO"), QStringLiteral("Data Emissão")},
        {QStringLiteral("VALOR_PRODUTOS"), QStringLiteral("Total Produtos")},
        {QStringLiteral("VALOR_TOTAL_NF"), QStringLiteral("Total Nota")},
        {QStringLiteral("CODIGO_NATUREZA_OPERACAO"), QStringLiteral("CFOP")},
    });
    colunaNotas->addWidget(DBGrid1, 1);
    paginaNota->addWidget(notas, 1);
    B_Adiciona->OnClick = [this](QObject* s) { B_AdicionaClick(s); };
    B_Altera->OnClick = [this](QObject* s) { B_AlteraNotaClick(s); };
    B_Exclui->OnClick = [this](QObject* s) { B_ExcluiNotaClick(s); };

    formLayout()->addWidget(PageControl1, 1);
    FirstTabField = Campos[QStringLiteral("NUMERO_CTRC")];
    // Created after the note query and its data source, so they already exist when the dialog
    // receives this form.
    F_Frete_CTRC_Nota = new TF_Frete_CTRC_Nota(this);
    resize(980, 720);
}

TF_Fretes_CTRC_Detalhe::~TF_Fretes_CTRC_Detalhe()
{
    // Deleted here, in the destructor body, so the dialog goes while the note query and the other
    // child objects still exist; Qt deletes the children later, in the base class destructor.
    delete F_Frete_CTRC_Nota;
}

// The form holds no copy of the bill: the field belongs to the list's query, so moving the cursor
// there changes what valor and poe work on.
db::Field* TF_Fretes_CTRC_Detalhe::campo(const char* nome) const
{
    return lista_->Q_Fretes->FieldByName(QString::fromLatin1(nome));
}

QVariant TF_Fretes_CTRC_Detalhe::valor(const char* nome) const
{
    return campo(nome)->Value();
}

// Stores a value in the bill, first putting it into edit state unless it is already being edited
// or inserted. Any call can therefore turn a bill that was only being viewed into a modified one,
// which is why several callers compare before they write.
void TF_Fretes_CTRC_Detalhe::poe(const char* nome, const QVariant& v)
{
    db::DataSet& d = *lista_->Q_Fretes;
    if (d.State() != db::dsEdit && d.State() != db::dsInsert)
        d.Edit();
    campo(nome)->SetValue(v);
}

// Brings a field into view by column name and gives it the focus. OBSERVACAO is handled apart
// because its memo is not registered in Campos; an unknown name is ignored.
void TF_Fretes_CTRC_Detalhe::MostraCampo(const QString& nomeCampo)
{
    QWidget* controle = nullptr;
    if (auto it = Campos.find(nomeCampo); it != Campos.end())
        controle = it->second;
    else if (nomeCampo == QLatin1String("OBSERVACAO"))
        controle = DBMemo1;
    if (!controle)
        return;
    // The page holding the control is found by ancestry, however deeply it is nested in group
    // boxes, and is selected before the focus is set so that the field is on show.
    for (int i = 0; i < PageControl1->count(); ++i)
        if (PageControl1->widget(i)->isAncestorOf(controle))
            PageControl1->setCurrentIndex(i);
    controle->setFocus(Qt::OtherFocusReason);
}

// Proposes the number of a new bill from three company parameters. Environment 2 takes the highest
// number plus one, either within the company or over the companies that do not number on their
// own; electronic bills in environment 1 take it from a database function. Any other combination
// starts at 1.
QVariant TF_Fretes_CTRC_Detalhe::NumeroCTRC()
{
    const int porEmpresa = lista_->Parametro(QStringLiteral("CONTROLA_CTRC_EMPRESA")).toInt();
    const int cte = lista_->Parametro(QStringLiteral("UTILIZA_CTE")).toInt();
    const int ambiente = lista_->Parametro(QStringLiteral("IDENTIFICACAO_AMBIENTE_CTE")).toInt();
    std::unique_ptr<db::Query> q;
    // MAX without grouping returns one row even when no bill matches, and NVL turns its null into
    // 0: no bills give 1, and a highest number of 57 gives 58.
    if (ambiente == 2 && porEmpresa == 1)
        q = consulta({QStringLiteral("SELECT NVL(MAX(NUMERO_CTRC), 0) + 1 NUMERO_CTRC FROM TALVO_PEC.FRETE_CTRC"),
                      QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")});
    else if (ambiente == 2)
        q = consulta({QStringLiteral("SELECT NVL(MAX(F.NUMERO_CTRC), 0) + 1 NUMERO_CTRC FROM TALVO_PEC.FRETE_CTRC F"),
                      QStringLiteral(" WHERE NOT EXISTS (SELECT 1 FROM TALVO_VEN.PARAMETROS P"),
                      QStringLiteral("  WHERE P.CODIGO_EMPRESA = F.CODIGO_EMPRESA AND NVL(P.CONTROLA_CTRC_EMPRESA, 0) = 1)"),
                      QStringLiteral("   AND :CODIGO_EMPRESA IS NOT NULL")});
    else if (cte == 1 && ambiente == 1)
        q = consulta({QStringLiteral("SELECT TALVO_MAT.GERAR_NUMERO_CTE(:CODIGO_EMPRESA) NUMERO_CTRC FROM DUAL")});
    else
        return 1;
    // This bind serves the three statements alike. The one that counts across companies does not
    // filter by the parameter and mentions it only in an IS NOT NULL test, which also means that a
    // null company finds no bills there.
    q->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(lista_->EmpresaSelecionada());
    q->Open();
    return q->IsEmpty() ? QVariant(1) : q->FieldByName(QStringLiteral("NUMERO_CTRC"))->Value();
}

// Prepares the form for the current bill. A bill in insert state gets its key, number, series and
// defaults; an existing one has its labels refilled by running the same exit code as if the user
// had left each field. The enabling of controls comes last because it depends on the values set
// before.
void TF_Fretes_CTRC_Detalhe::FormShow(QObject* Sender)
{
    TF_DetailGrid2::FormShow(Sender);
    AbreNotas();
    // While this is set, precoFrete shows the stored price but leaves the toll, the subtotal, the
    // totals and the focus alone, so that opening a bill does not recalculate it.
    InicForm = true;
    // Must be read before the exit code runs below. For an existing bill the old and current
    // values then match and the stored CFOP is not looked up again.
    v_old_natureza_carga = valor("ID_NATUREZA_CARGA");
    PageControl1->setCurrentIndex(0);
    const bool nova = lista_->Q_Fretes->State() == db::dsInsert;
    if (nova) {
        // The key is needed early because the notes refer to it. Like any sequence value, it is
        // used up even when the new bill is given up.
        poe("ID_FRETE_CTRC", frame::ProximoValorSequencia(QStringLiteral("TALVO_PEC.SQ_FRETE_CTRC")));
        poe("NUMERO_CTRC", NumeroCTRC());
        // The series follows the same test as the database-function branch of NumeroCTRC:
        // UTILIZA_CTE and IDENTIFICACAO_AMBIENTE_CTE both 1.
        const bool cteProducao = lista_->Parametro(QStringLiteral("UTILIZA_CTE")).toInt() == 1
            && lista_->Parametro(QStringLiteral("IDENTIFICACAO_AMBIENTE_CTE")).toInt() == 1;
        QVariant serie;
        if (cteProducao) {
            serie = lista_->Parametro(QStringLiteral("SERIE_CTE"));
        } else {
            auto q = consulta({QStringLiteral("SELECT cp.serie FROM talvo_ven.parametros p, talvo_ven.categoria_pedido cp"),
                               QStringLiteral(" WHERE p.codigo_empresa = :codigo_empresa"),
                               QStringLiteral("   AND p.categoria_frete_saida = cp.sequencial_categoria_pedido")});
            q->ParamByName(QStringLiteral("codigo_empresa"))->SetValue(lista_->EmpresaSelecionada());
            q->Open();
            // Without a configured outgoing freight category, or when that category has no series,
            // the series falls back to "U".
            serie = q->IsEmpty() || q->FieldByName(QStringLiteral("SERIE"))->IsNull()
                ? QVariant(QStringLiteral("U"))
                : q->FieldByName(QStringLiteral("SERIE"))->Value();
        }
        poe("SERIE", serie);
        // The issue date is stored as a date and time at midnight of today.
        poe("DATA_EMISSAO", QDate::currentDate().startOfDay());
        Campos[QStringLiteral("PLACA")]->SetEditMask(QStringLiteral("lll 9a99"));
        // The starting choices are "Pago" (0) and "Sebo" (3); a price code entered later replaces
        // the second with the type of that price.
        poe("QUEMPAGA", 0);
        poe("TIPO_PRECO", 3);
    } else {
        // The order matters: sender and recipient come before ID_NATUREZA_CARGA, whose branch may
        // need the sender's state label and the recipient's state. ID_ENTIDADE_CONSIGNATARIO is
        // absent from the list; its branch writes columns as soon as the entity is found and would
        // put the bill into edit state just by opening it.
        for (const char* c : {"ID_ENTIDADE_REMETENTE", "ID_ENTIDADE_DESTINATARIO", "ID_NATUREZA_CARGA", "ID_CIDADE_PLACA",
                              "ID_PRECO_FRETE", "ID_CIDADE_COLETA", "ID_CIDADE_ENTREGA"}) {
            const QVariant v = valor(c);
            // Null is tested first because it converts to 0 as well: a null field still runs its
            // exit code, while a stored 0 is skipped.
            if (v.isNull() || v.toDouble() != 0)
                SaiCampo(QString::fromLatin1(c));
        }
        // Has to follow the loop, because the property's data overwrites the labels that entidade
        // has just filled for the same party.
        if (valor("PROPRIEDADE_RURAL_REMETENTE").toInt() == 1)
            propriedade(true);
        if (valor("PROPRIEDADE_RURAL_DESTINATARIO").toInt() == 1)
            propriedade(false);
    }
    aplicaRural();
    // Vehicle details can be typed only when no registered vehicle supplies them.
    HabilitaBotoesVeiculo(vazio(valor("CODIGO_VEICULO")));
    // A released bill can be looked at but not changed. The flag is applied in both directions, so
    // controls locked for one bill are opened again for the next.
    const bool liberado = valor("LIBERADO").toInt() == 1;
    TabCTRC->setEnabled(!liberado);
    TabDadosAdicionais->setEnabled(!liberado);
    GroupBoxMercadoria->setEnabled(!liberado);
    for (auto* b : {B_Adiciona, B_Altera, B_Exclui})
        b->SetEnabled(!liberado);
}

// Loads the notes of the current bill. The query is closed first because a new parameter value
// takes effect only on reopening; a null key matches no row and gives an empty grid. Callers run
// it again after each note dialog so that the grid shows what the table holds.
void TF_Fretes_CTRC_Detalhe::AbreNotas()
{
    Q_FreteCTRCNota->Close();
    Q_FreteCTRCNota->ParamByName(QStringLiteral("ID_FRETE_CTRC"))->SetValue(valor("ID_FRETE_CTRC"));
    Q_FreteCTRCNota->Open();
}

// Matches the two property fields to their check boxes. It runs on opening as well as on a click,
// so it must not change a bill that is only being viewed.
void TF_Fretes_CTRC_Detalhe::aplicaRural()
{
    const auto aplica = [this](dataaware::TDBCheckBox* caixa, const char* campoPropriedade) {
        const QString nome = QString::fromLatin1(campoPropriedade);
        const bool marcado = caixa->isChecked();
        Campos[nome]->setVisible(marcado);
        Botoes[nome]->setVisible(marcado);
        // An unticked box must not leave a hidden property behind to be saved with the bill. The
        // state test confines the clearing to a bill already in edit or insert, and no edit is
        // started for it.
        if (!marcado && !valor(campoPropriedade).isNull()
            && (lista_->Q_Fretes->State() == db::dsEdit || lista_->Q_Fretes->State() == db::dsInsert))
            campo(campoPropriedade)->Clear();
    };
    aplica(cbRuralRemetente, "ID_PROPRIEDADE_REMETENTE");
    aplica(cbRuralDestinatario, "ID_PROPRIEDADE_DESTINATARIO");
}

// Opens the vehicle fields for typing, or closes them when a registered vehicle fills them.
void TF_Fretes_CTRC_Detalhe::HabilitaBotoesVeiculo(bool habilita)
{
    for (const char* c : {"MARCA_VEICULO", "PLACA", "UF_PLACA_V", "PLACA_CARRETA"})
        Campos[QString::fromLatin1(c)]->setEnabled(habilita);
    Botoes[QStringLiteral("UF_PLACA_V")]->SetEnabled(habilita);
    // The plate's city is opened but never closed here. The vehicle query returns no city, so the
    // user has to be able to enter one even when the other fields are locked.
    if (habilita) {
        Campos[QStringLiteral("ID_CIDADE_PLACA")]->setEnabled(true);
        Botoes[QStringLiteral("ID_CIDADE_PLACA")]->SetEnabled(true);
    }
}

// Fills in what depends on one of the three parties: sender, recipient or consignee. The sender's
// data goes only to labels, the recipient's to labels and address columns, and the consignee's to
// columns alone.
void TF_Fretes_CTRC_Detalhe::entidade(const QString& nomeCampo)
{
    const QVariant id = lista_->Q_Fretes->FieldByName(nomeCampo)->Value();
    auto q = consulta({QStringLiteral("SELECT E.NOME, E.ENDERECO || ' ' || E.NUMERO ENDERECO, C.DESCRICAO CIDADE, C.UF,"),
                       QStringLiteral("       E.CPF_CNPJ, E.RG_INSCRICAO, E.TIPO_ENTIDADE"),
                       QStringLiteral("  FROM TALVO_VEN.ENTIDADE E, TALVO_FIN.CIDADE C"),
                       QStringLiteral(" WHERE E.ID_ENTIDADE = :ID_ENTIDADE AND C.ID_CIDADE(+) = E.ID_CIDADE")});
    q->ParamByName(QStringLiteral("ID_ENTIDADE"))->SetValue(id);
    q->Open();
    // Gives empty text when the entity was not found, so the labels are cleared and do not keep
    // the previous party's data.
    const auto c = [&](const char* n) { return q->IsEmpty() ? QString() : q->FieldByName(QString::fromLatin1(n))->AsString(); };
    const bool nova = lista_->Q_Fretes->State() == db::dsInsert;
    // Address columns are overwritten only for a new bill or a party different from the stored
    // one. If the bill was saved with entity 10 and still has 10, an address corrected by hand
    // survives; changing to 12 brings in the address of 12.
    const bool mudou = nova || lista_->Q_Fretes->FieldByName(nomeCampo)->OldValue() != id;
    if (nomeCampo == QLatin1String("ID_ENTIDADE_REMETENTE")) {
        Rotulos[QStringLiteral("lbNomeRemetente")]->setText(c("NOME"));
        Rotulos[QStringLiteral("lbEnderecoRemetente")]->setText(c("ENDERECO"));
        Rotulos[QStringLiteral("lbCidadeRemetente")]->setText(c("CIDADE"));
        Rotulos[QStringLiteral("lbUFRemetente")]->setText(c("UF"));
        Rotulos[QStringLiteral("lbCNPJRemetente")]->setText(c("CPF_CNPJ"));
        Rotulos[QStringLiteral("lbIERemetente")]->setText(c("RG_INSCRICAO"));
    } else if (nomeCampo == QLatin1String("ID_ENTIDADE_DESTINATARIO")) {
        Rotulos[QStringLiteral("lbNomeDestinatario")]->setText(c("NOME"));
        if (mudou && !q->IsEmpty()) {
            poe("ENDERECO_DESTINATARIO", c("ENDERECO"));
            poe("CIDADE_DESTINATARIO", c("CIDADE"));
            poe("UF_DESTINATARIO", c("UF"));
        }
        Rotulos[QStringLiteral("lbCNPJDestinatario")]->setText(c("CPF_CNPJ"));
        Rotulos[QStringLiteral("lbIEDestinatario")]->setText(c("RG_INSCRICAO"));
        // Address, city and state of the recipient can be typed only for entity type 'E'. An
        // entity that was not found has no type and so leaves them locked.
        const bool exterior = c("TIPO_ENTIDADE") == QLatin1String("E");
        for (const char* e : {"ENDERECO_DESTINATARIO", "CIDADE_DESTINATARIO", "UF_DESTINATARIO"})
            Campos[QString::fromLatin1(e)]->SetReadOnly(!exterior);
    } else if (!q->IsEmpty()) {
        // Name and tax numbers are refreshed each time, since the user cannot edit them; the
        // address below follows the rule of changed parties only.
        poe("NOME_CONSIGNATARIO", c("NOME"));
        poe("CPF_CNPJ_CONSIGNATARIO", c("CPF_CNPJ"));
        poe("RG_INSC_CONSIGNATARIO", c("RG_INSCRICAO"));
        if (mudou) {
            poe("ENDERECO_CONSIGNATARIO", c("ENDERECO"));
            poe("CIDADE_CONSIGNATARIO", c("CIDADE"));
            poe("UF_CONSIGNATARIO", c("UF"));
        }
    }
}

// Puts the rural property's data in place of the entity's for the sender or the recipient. It
// should run after entidade for the same party, because both write the same labels and the last
// one wins.
void TF_Fretes_CTRC_Detalhe::propriedade(bool remetente)
{
    // The query belongs to the list form and is shared by both parties, so it is closed and bound
    // afresh on each call and its row is not to be kept for later use.
    db::Query* q = lista_->Q_PropriedadeRural;
    q->Close();
    q->ParamByName(QStringLiteral("Propriedade"))
        ->SetValue(valor(remetente ? "ID_PROPRIEDADE_REMETENTE" : "ID_PROPRIEDADE_DESTINATARIO"));
    q->Open();
    // With no property chosen or found, what entidade wrote stays in place.
    if (q->IsEmpty())
        return;
    const auto c = [&](const char* n) { return q->FieldByName(QString::fromLatin1(n))->AsString(); };
    if (remetente) {
        // The property's name takes the place of the street address.
        Rotulos[QStringLiteral("lbEnderecoRemetente")]->setText(c("Propriedade"));
        Rotulos[QStringLiteral("lbCidadeRemetente")]->setText(c("Cidade"));
        Rotulos[QStringLiteral("lbUFRemetente")]->setText(c("UF"));
        Rotulos[QStringLiteral("lbCNPJRemetente")]->setText(c("CPF"));
        Rotulos[QStringLiteral("lbIERemetente")]->setText(c("Inscricao"));
        return;
    }
    // Same rule as in entidade: the stored address of an unchanged property is not overwritten
    // when the bill is opened.
    const bool mudou = lista_->Q_Fretes->State() == db::dsInsert
        || campo("ID_PROPRIEDADE_DESTINATARIO")->OldValue() != valor("ID_PROPRIEDADE_DESTINATARIO");
    if (mudou) {
        poe("ENDERECO_DESTINATARIO", c("Propriedade"));
        poe("CIDADE_DESTINATARIO", c("Cidade"));
        poe("UF_DESTINATARIO", c("UF"));
    }
    Rotulos[QStringLiteral("lbCNPJDestinatario")]->setText(c("CPF"));
    Rotulos[QStringLiteral("lbIEDestinatario")]->setText(c("Inscricao"));
}

// Shows name and state for one of the three city fields. Nothing is written to the bill, so it can
// run during opening.
void TF_Fretes_CTRC_Detalhe::cidade(const QString& nomeCampo)
{
    // A new city field needs an entry here: SaiCampo sends any name starting with ID_CIDADE_ to
    // this method, and at() throws for a name missing from the map.
    static const std::map<QString, std::pair<QString, QString>> rotulos{
        {QStringLiteral("ID_CIDADE_COLETA"), {QStringLiteral("lbCidadeColeta"), QStringLiteral("lbUFColeta")}},
        {QStringLiteral("ID_CIDADE_ENTREGA"), {QStringLiteral("lbCidadeEntrega"), QStringLiteral("lbUFEntrega")}},
        {QStringLiteral("ID_CIDADE_PLACA"), {QStringLiteral("lbCidadePlaca"), QStringLiteral("lbUFPlaca")}},
    };
    const QVariant id = lista_->Q_Fretes->FieldByName(nomeCampo)->Value();
    if (nomeCampo == QLatin1String("ID_CIDADE_PLACA") && vazio(id))
        return;
    const auto& [nome, uf] = rotulos.at(nomeCampo);
    Rotulos[nome]->setText(busca("TALVO_FIN.CIDADE", "DESCRICAO", "ID_CIDADE", id).toString());
    Rotulos[uf]->setText(busca("TALVO_FIN.CIDADE", "UF", "ID_CIDADE", id).toString());
}

// Applies the chosen freight price: checks that it belongs to the selected company, shows its
// description and rate, and, outside opening, brings toll, subtotal and totals up to date.
// Valor_Frete keeps the rate for CalculaSubtotal.
void TF_Fretes_CTRC_Detalhe::precoFrete()
{
    const QVariant codigo = valor("ID_PRECO_FRETE");
    if (!vazio(codigo) && codigo.toDouble() != 0) {
        auto q = consulta({QStringLiteral("SELECT VALOR_FRETE, NVL(VALOR_PEDAGIO, 0) VALOR_PEDAGIO, COMPLEMENTO_CIDADE,"),
                           QStringLiteral("       TIPO_FRETE FROM TALVO_PEC.PRECO_FRETE"),
                           QStringLiteral(" WHERE ID_PRECO_FRETE = :ID_PRECO_FRETE AND CODIGO_EMPRESA = :CODIGO_EMPRESA")});
        q->ParamByName(QStringLiteral("ID_PRECO_FRETE"))->SetValue(codigo);
        q->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(lista_->EmpresaSelecionada());
        q->Open();
        // The query filters by company too, so a code that exists only for another company is also
        // refused. The code is cleared and the focus returned for another try.
        if (q->IsEmpty()) {
            InicForm = false;
            ui::MessageDlg(QStringLiteral("Código preço frete inválido"), ui::mtError, {ui::mbOK});
            poe("ID_PRECO_FRETE", QVariant());
            Campos[QStringLiteral("ID_PRECO_FRETE")]->setFocus(Qt::OtherFocusReason);
            return;
        }
        Valor_Frete = q->FieldByName(QStringLiteral("VALOR_FRETE"))->AsFloat();
        Rotulos[QStringLiteral("lbPrecoFrete")]->setText(q->FieldByName(QStringLiteral("COMPLEMENTO_CIDADE"))->AsString());
        // Compared before writing, so that opening a bill whose type already agrees does not put
        // it into edit state.
        if (campo("TIPO_PRECO")->Value() != q->FieldByName(QStringLiteral("TIPO_FRETE"))->Value())
            poe("TIPO_PRECO", q->FieldByName(QStringLiteral("TIPO_FRETE"))->Value());
        // The toll is replaced only when the code differs from the one held when the field was
        // entered. Entering and leaving with code 5 keeps a toll typed by hand; changing to 7
        // takes the toll of price 7, or 0 when it has none.
        if (!InicForm && codigo != v_old_id_preco_frete)
            poe("VALOR_PEDAGIO", q->FieldByName(QStringLiteral("VALOR_PEDAGIO"))->AsFloat());
        lbValorTonelada->setText(format::FormatFloat(QStringLiteral("###,##0.00"), Valor_Frete));
        if (!InicForm) {
            Campos[QStringLiteral("VALOR_SUBTOTAL")]->setFocus(Qt::OtherFocusReason);
            // The subtotal has to come first, because the calculation base is built from it.
            CalculaSubtotal();
            Calcula_Total();
        }
    } else {
        // A rate of 0 switches CalculaSubtotal off, so a bill without a price code keeps the
        // freight value typed by the user.
        Valor_Frete = 0;
    }
    // Opening is over once the price has been handled; from here on a change of code recalculates.
    InicForm = false;
}

// Works out the freight value from weight and rate. If either is missing or zero it writes
// nothing, and a value typed by hand stands.
void TF_Fretes_CTRC_Detalhe::CalculaSubtotal()
{
    if (Valor_Frete > 0 && campo("PESO_FRETE")->AsFloat() > 0)
        poe("VALOR_SUBTOTAL", subtotalFrete(campo("PESO_FRETE")->AsFloat(), Valor_Frete));
}

// Recomputes the calculation base and the total from the fields as they are now, so a value typed
// into either of them is replaced at the next call. The total is derived from the new base and not
// from the stored one.
void TF_Fretes_CTRC_Detalhe::Calcula_Total()
{
    const double base = baseCalculoFrete(campo("VALOR_SUBTOTAL")->AsFloat(), campo("VALOR_SEC_CAT")->AsFloat(),
                                         campo("VALOR_DESPESAS")->AsFloat(), campo("VALOR_PEDAGIO")->AsFloat(),
                                         campo("VALOR_OUTROS")->AsFloat());
    poe("BASE_CALCULO", base);
    // The ICMS is passed as stored and not recalculated here; the company parameter
    // ICMS_PAGO_TOMADOR decides how totalFrete treats it.
    poe("VALOR_TOTAL", totalFrete(base, campo("VALOR_ICMS")->AsFloat(),
                                  lista_->Parametro(QStringLiteral("ICMS_PAGO_TOMADOR")).toInt() != 0));
}

// Derives the tax from base and rate: a base of 1000 at 12 gives 1000 * 12 / 100 = 120.
// VALOR_TOTAL is not touched; it follows when Calcula_Total next runs, for instance on entering
// that field.
void TF_Fretes_CTRC_Detalhe::CalculaICMS()
{
    const QString base = Campos[QStringLiteral("BASE_CALCULO")]->text().trimmed();
    const QString aliquota = Campos[QStringLiteral("ALIQUOTA")]->text().trimmed();
    // The test is on the displayed text: an empty base or rate, or one shown as "0,00", leaves
    // VALOR_ICMS as it was.
    if (!base.isEmpty() && base != QLatin1String("0,00") && !aliquota.isEmpty() && aliquota != QLatin1String("0,00"))
        poe("VALOR_ICMS", campo("BASE_CALCULO")->AsFloat() * campo("ALIQUOTA")->AsFloat() / 100.0);
}

// Looks for the CFOP by the pair of states and writes it to the bill. Each missing item ends the
// method with its own message, so the user is told of one at a time.
void TF_Fretes_CTRC_Detalhe::Frete_Natureza_Operacao(int QuemPaga, const QString& UF_Remetente,
                                                     const QString& UF_Destinatario)
{
    if (UF_Remetente.isEmpty() || UF_Remetente == QLatin1String("-")) {
        ui::ShowMessage(QStringLiteral("U.F. do Remetente inexistente ou não Informado!"));
        return;
    }
    if (UF_Destinatario.isEmpty() || UF_Destinatario == QLatin1String("-")) {
        ui::ShowMessage(QStringLiteral("U.F. do Destinatário inexistente ou não Informado!"));
        return;
    }
    // SaiCampo passes -1 when QUEMPAGA is null, which fails this range check and brings up the
    // message. The value takes no part in the query below.
    if (QuemPaga < 0 || QuemPaga > 3) {
        ui::ShowMessage(QStringLiteral("Tipo de Frete(Pago/A Pagar) não Informado!"));
        return;
    }
    auto q = consulta({QStringLiteral("SELECT N.CODIGO_NATUREZA_OPERACAO, R.CODIGO_REGIAO_UF, D.CODIGO_REGIAO_UF"),
                       QStringLiteral("  FROM TALVO_VEN.NATUREZA_OPERACAO_FRETE N, TALVO_MAT.ESTADO R, TALVO_MAT.ESTADO D"),
                       QStringLiteral(" WHERE N.UF_REMETENTE = :UF_REMETENTE AND N.UF_DESTINATARIO = :UF_DESTINATARIO"),
                       QStringLiteral("   AND R.UF = N.UF_REMETENTE AND D.UF = N.UF_DESTINATARIO")});
    q->ParamByName(QStringLiteral("UF_REMETENTE"))->SetAsString(UF_Remetente);
    q->ParamByName(QStringLiteral("UF_DESTINATARIO"))->SetAsString(UF_Destinatario);
    q->Open();
    // With no entry for the pair, the code already in the bill is kept, so one chosen by hand is
    // not lost.
    if (!q->IsEmpty())
        poe("CODIGO_NATUREZA_OPERACAO", q->FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO"))->Value());
}

// The common reaction to a finished field, called when an edit loses the focus, after a successful
// search, and by FormShow for the stored values. Branches must therefore cope with empty fields
// and avoid needless writes. A name without a branch does nothing.
void TF_Fretes_CTRC_Detalhe::SaiCampo(const QString& nome)
{
    if (nome.startsWith(QLatin1String("ID_ENTIDADE_"))) {
        entidade(nome);
    } else if (nome == QLatin1String("ID_PROPRIEDADE_REMETENTE")) {
        propriedade(true);
    } else if (nome == QLatin1String("ID_PROPRIEDADE_DESTINATARIO")) {
        propriedade(false);
    } else if (nome.startsWith(QLatin1String("ID_CIDADE_"))) {
        cidade(nome);
    } else if (nome == QLatin1String("ID_NATUREZA_CARGA")) {
        const QVariant v = valor("ID_NATUREZA_CARGA");
        if (vazio(v)) {
            ui::MessageDlg(QStringLiteral("A Natureza da Carga é de preenchimento Obrigatório!"), ui::mtInformation,
                           {ui::mbOK});
            MostraCampo(nome);
            return;
        }
        Rotulos[QStringLiteral("lbNaturezaCarga")]->setText(
            busca("TALVO_PEC.NATUREZA_CARGA", "DESCRICAO", "ID_NATUREZA_CARGA", v).toString());
        v_new_natureza_carga = v;
        // The old value is the one from opening and is not moved on here. With 3 on opening,
        // leaving the field at 3 keeps the CFOP, while each exit at 4 looks it up again. The
        // sender's state comes from its label, so the sender must have been filled in before.
        if (v_new_natureza_carga != v_old_natureza_carga)
            Frete_Natureza_Operacao(valor("QUEMPAGA").isNull() ? -1 : valor("QUEMPAGA").toInt(),
                                    Rotulos[QStringLiteral("lbUFRemetente")]->text(),
                                    valor("UF_DESTINATARIO").toString());
    } else if (nome == QLatin1String("ID_PRECO_FRETE")) {
        precoFrete();
    } else if (nome == QLatin1String("TRANSPORTADORA")) {
        Rotulos[QStringLiteral("lbTransportadora")]->setText(
            busca("TALVO_VEN.TRANSPORTADORA", "RAZAO_SOCIAL", "SEQUENCIAL_TRANSPORTADORA", valor("TRANSPORTADORA")).toString());
    } else if (nome == QLatin1String("UF_PLACA_V")) {
        // A blank state is accepted; a filled one must exist in ESTADO, otherwise the focus goes
        // back to the field.
        if (!vazio(valor("UF_PLACA_V")) && busca("TALVO_MAT.ESTADO", "NOME", "UF", valor("UF_PLACA_V")).isNull()) {
            ui::MessageDlg(QStringLiteral("Unidade de Federação não localizada! Verifique se foi informada corretamente."),
                           ui::mtInformation, {ui::mbOK});
            MostraCampo(nome);
        }
    } else if (nome == QLatin1String("CODIGO_MOTORISTA")) {
        Rotulos[QStringLiteral("lbMotorista")]->setText(
            busca("TALVO_RH.FUNCIONARIO", "NOME", "CODIGO_FUNCIONARIO", valor("CODIGO_MOTORISTA")).toString());
    } else if (nome == QLatin1String("CODIGO_VEICULO")) {
        const QVariant codigo = valor("CODIGO_VEICULO");
        // Removing the vehicle code opens the vehicle fields again and leaves their contents for
        // the user to edit.
        if (vazio(codigo)) {
            HabilitaBotoesVeiculo(true);
            return;
        }
        auto q = consulta({QStringLiteral("SELECT SUBSTR(TALVO_FRO.DESCRICAO_EQUIPAMENTO(E.CODIGO_EQUIPAMENTO), 1, 30) DESCRICAO,"),
                           QStringLiteral("       SUBSTR(M.DESCRICAO, 1, 15) MARCA, E.NUMERO_PLACA, E.UF_PLACA, E.PLACA_CARRETA"),
                           QStringLiteral("  FROM TALVO_FRO.EQUIPAMENTO E, TALVO_FRO.MARCA M"),
                           QStringLiteral(" WHERE E.CODIGO_EQUIPAMENTO = :CODIGO AND M.CODIGO_MARCA(+) = E.CODIGO_MARCA")});
        q->ParamByName(QStringLiteral("CODIGO"))->SetValue(codigo);
        q->Open();
        // A vehicle whose description comes back empty is treated like one that does not exist.
        if (q->IsEmpty() || q->FieldByName(QStringLiteral("DESCRICAO"))->AsString().isEmpty()) {
            ui::MessageDlg(QStringLiteral("O veículo informado não existe cadastrado no módulo patrimonial!"), ui::mtError,
                           {ui::mbOK});
            MostraCampo(nome);
            HabilitaBotoesVeiculo(true);
            return;
        }
        Rotulos[QStringLiteral("lbVeiculo")]->setText(q->FieldByName(QStringLiteral("DESCRICAO"))->AsString());
        // DESCRICAO_VEICULO has no edit on the form; the copy stored in the bill is written here.
        // Marca, plate, state and trailer plate are copies as well, which overwrite what was typed
        // before.
        poe("DESCRICAO_VEICULO", q->FieldByName(QStringLiteral("DESCRICAO"))->Value());
        poe("MARCA_VEICULO", q->FieldByName(QStringLiteral("MARCA"))->Value());
        poe("PLACA", q->FieldByName(QStringLiteral("NUMERO_PLACA"))->Value());
        poe("UF_PLACA_V", q->FieldByName(QStringLiteral("UF_PLACA"))->Value());
        poe("PLACA_CARRETA", q->FieldByName(QStringLiteral("PLACA_CARRETA"))->Value());
        // The details now come from the register, so they are locked; the focus then moves to the
        // city, the part the register did not supply.
        HabilitaBotoesVeiculo(false);
        MostraCampo(QStringLiteral("ID_CIDADE_PLACA"));
    } else if (nome == QLatin1String("SITUACAO_TRIBUTACAO_ICMS")) {
        // The reduction rate can be entered only when the tax situation has a reduction type other
        // than 0; a situation that was not found counts as having none.
        const QVariant reducao = busca("TALVO_FIS.SITUACAO_TRIBUTARIA", "CODIGO_TIPO_REDUCAO", "CODIGO_SITUACAO_TRIBUTARIA",
                                       valor("SITUACAO_TRIBUTACAO_ICMS"));
        Campos[QStringLiteral("ALIQUOTA_REDUCAO")]->setEnabled(!reducao.isNull() && reducao.toInt() != 0);
    } else if (nome == QLatin1String("ALIQUOTA")) {
        CalculaICMS();
    } else if (nome == QLatin1String("DATA_EMISSAO")) {
        // Only an empty return date takes the issue date, so a date already given is never moved.
        if (valor("DATA_RETORNO").isNull())
            poe("DATA_RETORNO", valor("DATA_EMISSAO"));
    } else if (nome == QLatin1String("VALOR_SUBTOTAL") || nome == QLatin1String("VALOR_SEC_CAT")
               || nome == QLatin1String("VALOR_DESPESAS") || nome == QLatin1String("VALOR_PEDAGIO")
               || nome == QLatin1String("VALOR_OUTROS")) {
        Calcula_Total();
    }
}

// Opens the look-up that belongs to a field and stores the chosen key. Each branch supplies its
// SQL and, in resultado, the position, counted from 1, of the key among the selected columns;
// reordering a SELECT means adjusting that number.
void TF_Fretes_CTRC_Detalhe::PesquisaCampo(const QString& nome)
{
    QString sql;
    int resultado = 1, padrao = 2;
    // The value goes into the SQL as text and not as a parameter, so it passes through an integer
    // first and can hold nothing but digits and a sign.
    const QString empresa = QString::number(lista_->EmpresaSelecionada().toLongLong());
    // Only entities of the types set up for the database user are offered. An entity can have
    // several matching relationships, and DISTINCT keeps it from being listed once for each.
    if (nome.startsWith(QLatin1String("ID_ENTIDADE_"))) {
        // The user name is the session's own and never typed.
        sql = QStringLiteral("SELECT DISTINCT E.ID_ENTIDADE \"Entidade\", E.NOME \"Razão Social\", E.FANTASIA \"Fantasia\", "
                             "E.CPF_CNPJ \"CPF / CNPJ\" FROM TALVO_VEN.ENTIDADE E, TALVO_VEN.RELACIONAMENTO_ENTIDADE R "
                             "WHERE R.ID_ENTIDADE = E.ID_ENTIDADE AND R.ID_TIPO_ENTIDADE IN (SELECT I.ID_TIPO_ENTIDADE "
                             "FROM TALVO_VEN.ITEM_SETUP_ENTIDADE I, TALVO_VEN.SETUP_ENTIDADE S WHERE "
                             "S.ID_SETUP_ENTIDADE = I.ID_SETUP_ENTIDADE AND S.USERNAME = USER) ORDER BY 2");
    } else if (nome.startsWith(QLatin1String("ID_PROPRIEDADE_"))) {
        // Offers only the properties of the party already chosen on the same side. With no party,
        // toLongLong gives 0 and the list is that of entity 0.
        const QVariant dono = valor(nome == QLatin1String("ID_PROPRIEDADE_REMETENTE") ? "ID_ENTIDADE_REMETENTE"
                                                                                      : "ID_ENTIDADE_DESTINATARIO");
        sql = QStringLiteral("SELECT P.NOME \"Propriedade\", C.DESCRICAO \"Cidade\", C.UF \"UF\", P.ID_PROPRIEDADE_RURAL "
                             "FROM TALVO_PEC.PROPRIEDADE_RURAL P, TALVO_FIN.CEP CEP, TALVO_FIN.CIDADE C WHERE "
                             "P.ID_ENTIDADE = %1 AND CEP.CEP(+) = P.CEP AND C.ID_CIDADE(+) = CEP.CODIGO_CIDADE "
                             "ORDER BY 1, 2")
                  .arg(dono.toLongLong());
        // The key is the fourth column here, after property, city and state.
        resultado = 4;
        padrao = 1;
    } else if (nome.startsWith(QLatin1String("ID_CIDADE_"))) {
        sql = QStringLiteral("SELECT ID_CIDADE \"Código\", DESCRICAO \"Cidade\", UF \"UF\" FROM TALVO_FIN.CIDADE ORDER BY 2");
    } else if (nome == QLatin1String("ID_NATUREZA_CARGA")) {
        // NVL counts a cargo type without a status as active; a plain comparison of null with 'I'
        // would leave it out.
        sql = QStringLiteral("SELECT ID_NATUREZA_CARGA \"Código\", DESCRICAO \"Descrição\" FROM TALVO_PEC.NATUREZA_CARGA "
                             "WHERE NVL(SITUACAO, 'A') <> 'I' ORDER BY 1");
    } else if (nome == QLatin1String("ID_PRECO_FRETE")) {
        sql = QStringLiteral("SELECT ID_PRECO_FRETE \"Código\", COMPLEMENTO_CIDADE \"Descrição\", DECODE(TIPO_FRETE, 1, "
                             "'CARNE', 2, 'FARINHA', 3, 'SEBO') \"Tipo Frete\" FROM TALVO_PEC.PRECO_FRETE WHERE "
                             "CODIGO_EMPRESA = %1 ORDER BY COMPLEMENTO_CIDADE, TIPO_FRETE")
                  .arg(empresa);
    } else if (nome == QLatin1String("TRANSPORTADORA")) {
        sql = QStringLiteral("SELECT RAZAO_SOCIAL \"Razão Social\", SEQUENCIAL_TRANSPORTADORA \"Código\" FROM "
                             "TALVO_VEN.TRANSPORTADORA ORDER BY 1");
        resultado = 2;
        padrao = 1;
    } else if (nome == QLatin1String("UF_PLACA_V")) {
        sql = QStringLiteral("SELECT UF \"UF\", NOME \"Estado\" FROM TALVO_MAT.ESTADO ORDER BY 2");
    } else if (nome == QLatin1String("CODIGO_MOTORISTA")) {
        sql = QStringLiteral("SELECT CODIGO_FUNCIONARIO \"Código\", NOME \"Motorista\" FROM TALVO_RH.FUNCIONARIO ORDER BY 2");
    } else if (nome == QLatin1String("ID_VIAGEM_TRANSPORTADORA")) {
        sql = QStringLiteral("SELECT ID_VIAGEM_TRANSPORTADORA \"Código\", CODIGO_EMPRESA \"Empresa\", DATA_VIAGEM \"Data\", "
                             "PLACA_VEICULO \"Placa Veículo\", CODIGO_MOTORISTA \"Motorista\" FROM "
                             "TALVO_VEN.VIAGEM_TRANSPORTADORA ORDER BY 1");
        padrao = 1;
    } else if (nome == QLatin1String("CODIGO_VEICULO")) {
        sql = QStringLiteral("SELECT DISTINCT SUBSTR(TALVO_FRO.DESCRICAO_EQUIPAMENTO(CODIGO_EQUIPAMENTO), 1, 30) "
                             "\"Descrição\", CODIGO_EQUIPAMENTO \"Código\", NUMERO_PLACA \"Placa\" FROM "
                             "TALVO_FRO.EQUIPAMENTO ORDER BY 2");
        resultado = 2;
        padrao = 3;
    } else if (nome == QLatin1String("CODIGO_NATUREZA_OPERACAO")) {
        sql = QStringLiteral("SELECT NOME \"Nome\", CODIGO_NATUREZA_OPERACAO \"Código\" FROM TALVO_MAT.NATUREZA_OPERACAO "
                             "WHERE OPERACAO = 'S' ORDER BY 1");
        resultado = 2;
        padrao = 1;
    } else if (nome == QLatin1String("SITUACAO_TRIBUTACAO_ICMS")) {
        sql = QStringLiteral("SELECT DESCRICAO \"descrição\", CODIGO_SITUACAO_TRIBUTARIA \"Código\" FROM "
                             "TALVO_FIS.SITUACAO_TRIBUTARIA ORDER BY 1");
        resultado = 2;
        padrao = 1;
    }
    // A name without a branch above ends here and no window is opened.
    if (sql.isEmpty())
        return;
    const QVariant escolhido = PesquisaFrete(sql, resultado, padrao);
    // The temporary byte array lives until the end of this statement, so the pointer stays valid
    // during the call; poe must not keep it.
    if (!escolhido.isNull())
        poe(nome.toLatin1().constData(), escolhido);
    // The exit code runs as if the key had been typed. For the tax situation it also runs after a
    // cancelled search, so the enabling of ALIQUOTA_REDUCAO is matched to the current value in
    // either case.
    if (!escolhido.isNull() || nome == QLatin1String("SITUACAO_TRIBUTACAO_ICMS"))
        SaiCampo(nome);
}

// Appends the company's standard remark to the bill's own, on a new line if there is already text.
void TF_Fretes_CTRC_Detalhe::InsereObservacaoPadrao()
{
    const QString atual = valor("OBSERVACAO").toString();
    // Only the length of the present text is measured, not that of the remark to be added: 92
    // characters are still accepted and 93 are refused.
    if (atual.size() > 92) {
        ui::ShowMessage(QStringLiteral("Não há espaço suficiente para colar a Observação padrão!!!"));
        return;
    }
    const QString padrao = lista_->Parametro(QStringLiteral("OBSERVACAO_CTRC")).toString();
    poe("OBSERVACAO", atual.isEmpty() ? padrao : atual + QStringLiteral("\r\n") + padrao);
}

// Appends the storage temperature line for the goods of the bill's own note, judged by the
// conservation type of the products on it.
void TF_Fretes_CTRC_Detalhe::CondicoesEspeciais()
{
    // An own note is known by its key; the number alone is taken only without one.
    const bool porChave = !vazio(valor("SEQUENCIAL_NOTA_SAIDA"));
    // DISTINCT and ORDER BY leave at most two rows in alphabetical order. If a note holds both
    // kinds, 'CONGELADO' comes first and only that row is read, so the frozen range is used.
    auto q = consulta({QStringLiteral("SELECT DISTINCT TRIM(P.TIPO_CONSERVACAO) TIPO_CONSERVACAO"),
                       QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA N, TALVO_VEN.ITEM_SAIDA_PRODUTO I, TALVO_VEN.PRODUTO P"),
                       porChave ? QStringLiteral(" WHERE N.SEQUENCIAL_NOTA_SAIDA = :NOTA")
                                : QStringLiteral(" WHERE N.NOTA_SAIDA = :NOTA"),
                       QStringLiteral("   AND I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA"),
                       QStringLiteral("   AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
                       QStringLiteral("   AND TRIM(P.TIPO_CONSERVACAO) IN ('RESFRIADO', 'CONGELADO')"),
                       QStringLiteral(" ORDER BY 1")});
    q->ParamByName(QStringLiteral("NOTA"))->SetValue(valor(porChave ? "SEQUENCIAL_NOTA_SAIDA" : "NOTA_SAIDA_TRANSPORTADA"));
    q->Open();
    QString linha;
    // The line is added for an own note only. If NOTA_PROPRIA is not 1, or no product needs
    // cooling, it stays empty.
    if (!q->IsEmpty() && valor("NOTA_PROPRIA").toInt() == 1) {
        const QString tipo = q->FieldByName(QStringLiteral("TIPO_CONSERVACAO"))->AsString();
        linha = tipo == QLatin1String("CONGELADO") ? QStringLiteral("MANTER CONGELADO DE -25C A -15C ")
                                                   : QStringLiteral("MANTER RESFRIADO DE 0C A 5C ");
    }
    // The line is joined on without a separator. The write happens even when it is empty, so the
    // text stays the same but the bill goes into edit state.
    poe("OBSERVACAO", valor("OBSERVACAO").toString() + linha);
}

// Adds a note to the bill. A bill still being typed goes through Grava first, because a new note
// takes its key from the bill and would otherwise belong to one that is not yet stored.
void TF_Fretes_CTRC_Detalhe::B_AdicionaClick(QObject*)
{
    db::Query* fretes = lista_->Q_Fretes;
    if (fretes->State() == db::dsEdit || fretes->State() == db::dsInsert) {
        Grava();
        // Saving ends the edit, so the bill is opened again for the user to carry on typing. A
        // bill that was not being edited is left as it was.
        fretes->Edit();
    }
    db::Query* notas = Q_FreteCTRCNota;
    F_Frete_CTRC_Nota->NovoRegistro(notas);
    AbreNotas();
}

// Changes the note under the grid's cursor; with no notes the button does nothing. Unlike adding,
// it does not save the bill first, since an existing note already has its bill's key.
void TF_Fretes_CTRC_Detalhe::B_AlteraNotaClick(QObject*)
{
    if (Q_FreteCTRCNota->IsEmpty())
        return;
    db::Query* notas = Q_FreteCTRCNota;
    F_Frete_CTRC_Nota->AlteraRegistro(notas);
    AbreNotas();
}

// Hands the note under the cursor to the dialog for deletion and reloads afterwards, so the grid
// shows the rows that remain in the table whether or not the deletion went through.
void TF_Fretes_CTRC_Detalhe::B_ExcluiNotaClick(QObject*)
{
    if (Q_FreteCTRCNota->IsEmpty())
        return;
    db::Query* notas = Q_FreteCTRCNota;
    F_Frete_CTRC_Nota->ExcluiRegistro(notas);
    AbreNotas();
}

} // namespace talvo::invoicing
