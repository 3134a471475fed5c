/*
 * Turns the choice made in a bank's payment form combo into field changes on the modality row and
 * a set of screen changes for the caller to apply. Tables hold the shown text and the code to
 * store, mostly with an optional effect, and a row's place in its table is its place in the combo,
 * so the same table fills the combo and interprets the choice. Where a combo has defaults for new
 * rows, they are written before the chosen row's effect runs, so the effect can override them. The
 * row is changed in place, while the screen changes are gathered in the returned value; no widget
 * is touched here. The tables are constant and built on first use, so nothing carries over from
 * one choice to the next.
 */
#include "finance/payables/FormaLancamentoRegras.h"

#include <functional>
#include <vector>

namespace talvo::finance::payables {

namespace {

using E = EfeitosFormaCombo;
using R = RegistroModalidade;
using C = ContextoFormaLancamento;
using Efeito = std::function<void(E&, R&, const C&)>;

// One combo row. A null codigo marks a row that can be shown but not chosen, and an empty efeito
// means that choosing the row stores its code and nothing more; escolhe tests both before using
// them.
struct Entrada {
    const char* texto;
    const char* codigo;
    Efeito efeito;
};

// Clears through the record's own limpa, while branco below writes an empty string through define.
// The table rows pick one or the other per field, so the two are not interchangeable.
void limpa(R& r, std::initializer_list<const char*> campos)
{
    for (const char* c : campos)
        r.limpa(QString::fromLatin1(c));
}

void branco(R& r, std::initializer_list<const char*> campos)
{
    for (const char* c : campos)
        r.define(QString::fromLatin1(c), QString());
}

void define(R& r, const char* campo, const QVariant& v)
{
    r.define(QString::fromLatin1(campo), v);
}

// Writes a default only while the row is being inserted. On an existing row the stored value
// stays, so reopening a title and choosing a form again does not overwrite what the user had
// changed in that field.
void novo(R& r, const C& c, const char* campo, const QVariant& v)
{
    if (c.inserindo)
        define(r, campo, v);
}

void contribuinte(R& r)
{
    limpa(r, {"TIPO_CONTRIBUINTE", "ID_CONTRIBUINTE"});
}

void inss(R& r)
{
    limpa(r, {"CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"});
}

// Leaves the bank fields alone, for forms that still need the favoured bank but no account in it.
// contaFavorecido goes further and clears the bank and its name too.
void agenciaConta(R& r)
{
    limpa(r, {"CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR",
              "DIGITO_CONTA_FORNECEDOR"});
}

void contaFavorecido(R& r)
{
    limpa(r, {"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO"});
    agenciaConta(r);
}

// Lets a table row leave out its effect: the default is an empty std::function, which would throw
// if called, hence the test in escolhe.
Entrada e(const char* texto, const char* codigo, Efeito f = {})
{
    return {texto, codigo, std::move(f)};
}

// The lambda keeps the pointer, not a copy of the text, and lives as long as the static tables do.
// Pass string literals only; a temporary buffer would be gone by the time the row is chosen.
Efeito novoFinalidade(const char* valor)
{
    return [valor](E&, R& r, const C& c) { novo(r, c, "FINALIDADE_DOC", QString::fromLatin1(valor)); };
}

// Pix by key and by QR code, on Itaú and on Bradesco CNAB 240.
void pixChave(E& x, R& r, const C& c, const QString& pagina, const QString& sub, bool finalidade)
{
    // The supplier's registered key only fills a gap: a key already on the row wins. Key and key
    // type are tested separately, so a row with a key but no type keeps its key and receives the
    // supplier's type.
    if (r.vazio(QStringLiteral("CHAVE_PIX")))
        r.define(QStringLiteral("CHAVE_PIX"), c.chavePixFornecedor);
    if (r.vazio(QStringLiteral("TIPO_CHAVE")))
        r.define(QStringLiteral("TIPO_CHAVE"), c.tipoChaveFornecedor);
    x.ativa[pagina] = sub;
    // A key transfer carries neither bank account nor QR code, so leftovers from a form chosen
    // earlier are removed. This keeps the row to one way of identifying the payee.
    contaFavorecido(r);
    r.limpa(QStringLiteral("PIX_QRCODE"));
    // True for Itaú, false for Bradesco 240. When true the purpose is set with define and not
    // novo, so it becomes 20 on existing rows as well.
    if (finalidade) {
        x.escolhido[QStringLiteral("cxDBRG_itau_pix")] = 3;
        r.define(QStringLiteral("FINALIDADE_DOC"), QStringLiteral("20"));
    }
}

// Counterpart of pixChave for QR codes: it clears the key and its type where pixChave clears
// PIX_QRCODE, so switching between the two forms never leaves both filled. PIX_QRCODE itself is
// left as it is. Nothing comes from the supplier, so no context is needed.
void pixQr(E& x, R& r, const QString& pagina, const QString& sub, bool finalidade)
{
    x.ativa[pagina] = sub;
    contaFavorecido(r);
    limpa(r, {"TIPO_CHAVE", "CHAVE_PIX"});
    if (finalidade) {
        x.escolhido[QStringLiteral("cxDBRG_itau_pix")] = 3;
        r.define(QStringLiteral("FINALIDADE_DOC"), QStringLiteral("20"));
    }
}

const std::vector<Entrada>& brasil()
{
    // Row order is the combo order, and the choice arrives as a position, so moving a row moves
    // its code and effect with it. The novoFinalidade rows replace the default purpose 20 that
    // EscolheFormaLancamento has just written: on a new row, code 30 ends with 98. On an existing
    // row neither value is written.
    static const std::vector<Entrada> t{
        e("Crédito em Conta Corrente", "01", [](E&, R& r, const C&) { define(r, "codigo_banco_fornecedor", 1.0); contribuinte(r); }),
        e("Crédito Administrativo", "02", [](E&, R& r, const C&) { branco(r, {"CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"}); contribuinte(r); }),
        e("DOC/TED - Documento de Crédito", "03", [](E&, R& r, const C&) { contribuinte(r); }),
        e("Cartão Salário", "04", [](E&, R& r, const C&) { define(r, "FINALIDADE_DOC", QStringLiteral("30")); contribuinte(r); }),
        e("Crédito em Conta Poupança", "05", novoFinalidade("20")),
        e("OP à disposição", "10", [](E&, R& r, const C&) { contaFavorecido(r); }),
        e("Liquidação de Títulos do próprio Banco", "30", novoFinalidade("98")),
        e("Pagamento de Títulos de outros Bancos", "31", novoFinalidade("98")),
        e("Pagamento de Contas e Tributos com Código de Barras", "11", novoFinalidade("98")),
        e("Tributo - DARF Normal", "16", novoFinalidade("98")),
        e("Tributo - GPS (Guia da Previdência Social)", "17", novoFinalidade("98")),
        e("Tributo - DARF Simples", "18", [](E&, R& r, const C& c) {
            // All three go through novo, so choosing this form on an existing row changes only the
            // code here; a revenue code or accumulated gross revenue already entered is kept.
            novo(r, c, "FINALIDADE_DOC", QStringLiteral("98"));
            novo(r, c, "codigo_receita_tributo", QStringLiteral("6106"));
            novo(r, c, "valor_receita_bruta_acumulada", 0.0);
        }),
        e("Tributo - DARJ", "21", novoFinalidade("98")),
        e("Tributo - GARE-SP ICMS", "22", novoFinalidade("98")),
        e("Tributo - GARE-SP DR", "23", novoFinalidade("98")),
        e("Tributo - GARE-SP ITCMD", "24", novoFinalidade("98")),
    };
    return t;
}

const std::vector<Entrada>& real()
{
    // Shared by the tax rows and copied into each of them. It must be declared before the table
    // that uses it.
    static const Efeito tributo22 = novoFinalidade("22");
    // EscolheFormaLancamento relies on these positions: it treats rows 5 to 14, codes 16 to 27, as
    // payments without a favoured party. Adding, removing or moving a row up to that point means
    // adjusting the range there.
    static const std::vector<Entrada> t{
        e("Crédito em Conta Corrente", "01", [](E&, R& r, const C&) { define(r, "codigo_banco_fornecedor", 356.0); contribuinte(r); }),
        e("Cheque Pagamento / Administrativo", "02", [](E&, R& r, const C&) { branco(r, {"CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"}); contribuinte(r); }),
        e("DOC / TED", "03", [](E&, R& r, const C&) { contribuinte(r); }),
        e("Recibo (OP à Disposição)", "10", [](E&, R& r, const C&) {
            define(r, "codigo_banco_fornecedor", 356.0);
            branco(r, {"CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"});
            contribuinte(r);
        }),
        e("Pagamento de Contas e Tributos com Código de Barras", "11", [](E&, R& r, const C& c) {
            if (!c.inserindo)
                return;
            // The purpose starts at 22 and becomes 98 when pagamento_fgts is 0, so only a nonzero
            // value keeps 22. Existing rows have already left at the return above and keep their
            // purpose.
            define(r, "Finalidade_Doc", QStringLiteral("22"));
            if (r.numero(QStringLiteral("pagamento_fgts")) == 0)
                define(r, "Finalidade_Doc", QStringLiteral("98"));
        }),
        e("Tributo - DARF Normal", "16", tributo22),
        e("Tributo - GPS (Guia da Previdência Social)", "17", tributo22),
        e("Tributo - DARF Simples", "18", [](E&, R& r, const C& c) {
            novo(r, c, "Finalidade_Doc", QStringLiteral("22"));
            novo(r, c, "codigo_receita_tributo", QStringLiteral("6106"));
            novo(r, c, "valor_receita_bruta_acumulada", 0.0);
        }),
        e("Pagamento com Autenticação", "20"),
        e("Tributo - GARE SP ICMS", "22", tributo22),
        e("Tributo - GARE SP DR", "23", tributo22),
        e("Tributo - GARE SP ITCMD", "24", tributo22),
        e("Tributo - IPVA SP", "25", tributo22),
        e("Tributo - Licenciamento SP", "26", [](E&, R& r, const C&) { define(r, "Finalidade_Doc", QStringLiteral("22")); }),
        e("Tributo - DPVAT SP", "27", [](E&, R& r, const C&) {
            // Written with define, unlike most tax rows of this table, so the purpose and the
            // notification parcel are set on existing rows too.
            define(r, "Finalidade_Doc", QStringLiteral("22"));
            define(r, "Numero_Parcela_Notificacao", QStringLiteral("5"));
        }),
        e("Liquidação de Títulos do Próprio Banco", "30", [](E&, R& r, const C&) { define(r, "Finalidade_Doc", QStringLiteral("98")); }),
        e("Pagamento de Títulos de Outros Bancos", "31", [](E&, R& r, const C&) { define(r, "Finalidade_Doc", QStringLiteral("98")); contribuinte(r); }),
        e("TED - Outra Titularidade", "41", [](E&, R& r, const C&) { contribuinte(r); }),
        e("TED - Mesma Titularidade", "43", [](E&, R& r, const C&) { contribuinte(r); }),
    };
    return t;
}

const std::vector<Entrada>& unibanco()
{
    // Uses define, so the taxpayer type and purpose 6 are imposed on new and existing rows alike.
    // As a static it can be called from the DARF Simples lambda below without being captured.
    static const Efeito tributo = [](E&, R& r, const C&) {
        define(r, "TIPO_CONTRIBUINTE", QStringLiteral("1"));
        define(r, "FINALIDADE_DOC", QStringLiteral("6"));
    };
    static const std::vector<Entrada> t{
        e("Crédito em Conta Corrente de Outros Bancos (DOC / TED)", "01", [](E&, R& r, const C& c) { contribuinte(r); novo(r, c, "FINALIDADE_DOC", QStringLiteral("2")); }),
        e("Crédito em Conta Corrente do Unibanco", "02", [](E&, R& r, const C& c) {
            contribuinte(r);
            novo(r, c, "FINALIDADE_DOC", QStringLiteral("2"));
            // EscolheFormaLancamento has already written the same 5 for new rows of this combo, so
            // this changes nothing by itself; it matters only if that default changes.
            novo(r, c, "CODIGO_COMPENSACAO", QStringLiteral("5"));
            define(r, "CODIGO_BANCO_FORNECEDOR", 409.0);
        }),
        e("OCT (Ordem de Créd. por Teleprocessamento)/Cobrança Especial", "03", [](E&, R& r, const C&) {
            contribuinte(r);
            branco(r, {"FINALIDADE_DOC"});
            define(r, "CODIGO_BANCO_FORNECEDOR", 409.0);
        }),
        e("Ordem Pagamento/Cheque Administrativo", "04", [](E&, R& r, const C& c) {
            contribuinte(r);
            define(r, "CODIGO_BANCO_FORNECEDOR", 409.0);
            novo(r, c, "FINALIDADE_DOC", QStringLiteral("7"));
        }),
        e("Liquidação de Títulos do Próprio Banco", "30", [](E&, R& r, const C&) { contribuinte(r); }),
        e("Pagamento de Títulos de Outros Bancos", "31", [](E&, R& r, const C&) { contribuinte(r); define(r, "FINALIDADE_DOC", QStringLiteral("9")); }),
        e("Tributo - DARF Simples", "05", [](E& x, R& r, const C& c) { tributo(x, r, c); novo(r, c, "CODIGO_RECEITA_TRIBUTO", QStringLiteral("6106")); }),
        e("Tributo - DARF Normal", "06", tributo),
        e("Tributo - GPS (Guia da Previdência Social)", "07", tributo),
    };
    return t;
}

const std::vector<Entrada>& citibank()
{
    // Clears the branch code for every form in this table but the administrative cheque, code 073,
    // which has no effect and so keeps whatever the row holds.
    static const Efeito semFilial = [](E&, R& r, const C&) { limpa(r, {"codigo_filial"}); };
    static const std::vector<Entrada> t{
        e("DOC COMPE", "071", semFilial),
        e("Transf. de fundos de uma conta Citibank para outra conta Citibank", "072", semFilial),
        e("Cheque administrativo", "073"),
        e("Pagamento de título bancário (Ficha de Compensação)", "081", semFilial),
        e("TED (novo)", "083", semFilial),
    };
    return t;
}

const std::vector<Entrada>& itau()
{
    // For forms paid without crediting an account: agency and account go, while the bank code and
    // name stay. It serves the cheque and the payment order.
    static const Efeito semConta = [](E&, R& r, const C&) { agenciaConta(r); };
    static const std::vector<Entrada> t{
        e("CRÉDITO EM CONTA CORRENTE NO ITAÚ", "01"),
        e("CHEQUE PAGAMENTO/ADMINISTRATIVO", "02", semConta),
        e("DOC \"C\"", "03"),
        e("CRÉDITO EM CONTA POUPANÇA NO ITAÚ", "05"),
        e("CRÉDITO EM CONTA CORRENTE DE MESMA TITULARIDADE", "06"),
        e("DOC \"D\"", "07"),
        e("ORDEM DE PAGAMENTO À DISPOSIÇÃO", "10", semConta),
        e("PAGAMENTO DE CONCESSIONÁRIAS", "13"),
        e("DARF NORMAL", "16"),
        e("GPS - GUIA DA PREVIDÊNCIA SOCIAL", "17"),
        e("DARF SIMPLES", "18"),
        e("IPTU", "19"),
        e("GARE - SP ICMS", "22"),
        e("IPVA", "25"),
        e("DPVAT", "27"),
        e("GR-PR - COM CÓDIGO DE BARRAS", "28"),
        e("PAGAMENTO DE TÍTULOS EM COBRANÇA NO ITAÚ", "30"),
        e("PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS", "31"),
        e("TED - OUTRO TITULAR", "41"),
        e("TED - MESMO TITULAR", "43"),
        e("CARTÃO SALÁRIO", "60"),
        e("PIX TRANSFERÊNCIA", "45", [](E& x, R& r, const C& c) {
            pixChave(x, r, c, QStringLiteral("pgFormaLancItau"), QStringLiteral("tbPIX"), true);
        }),
        e("PIX QR-CODE", "47", [](E& x, R& r, const C&) {
            pixQr(x, r, QStringLiteral("pgFormaLancItau"), QStringLiteral("tbPIX"), true);
        }),
    };
    return t;
}

// Santander entries: whether the form transfers to an account.
struct EntradaSantander {
    const char* texto;
    const char* codigo;
    bool transferencia;
};

const std::vector<EntradaSantander>& santander()
{
    static const std::vector<EntradaSantander> t{
        {"Crédito em Conta Corrente", "01", true},
        {"Transferências para outros bancos (DOC, TED CIP e TED STR)", "03", true},
        {"Crédito em Conta Poupança", "05", true},
        {"Ordem de Pagamento/Recibo", "10", true},
        {"Pagamento de Contas e Tributos com Código de Barras", "11", false},
        {"Tributo - DARF Normal", "16", false},
        {"Tributo - GPS (Guia da Previdência Social)", "17", false},
        {"Tributo - DARF Simples", "18", false},
        {"Caixa \"Autenticação\"", "20", true},
        {"Tributo - GARE SP ICMS", "22", false},
        {"Tributo - GARE SP DR", "23", false},
        {"Tributo - GARE SP ITCMD", "24", false},
        {"Tributo - IPVA SP, RS e MG", "25", false},
        {"Tributo - LICENCIAMENTO SP, RS e MG", "26", false},
        {"Tributo - DPVAT SP, RS e MG", "27", false},
        {"Liquidação de Títulos do Próprio Banco", "30", false},
        {"Liquidação de Títulos outros Bancos", "31", false},
        {"Ordem de Crédito por Teleprocessamento - OCT", "35", false},
    };
    return t;
}

const std::vector<Entrada>& bradesco240()
{
    static const Efeito semConta = [](E&, R& r, const C&) { agenciaConta(r); };
    // Many texts end in a tab and reach the combo that way. Nothing here compares them, since the
    // choice works by position, so the text can change without affecting the stored code.
    static const std::vector<Entrada> t{
        e("Cadastro de favorecidos \t", "99"),
        e("Cartão Salário\t", "04"),
        e("Cheque Pagamento / Administrativo\t", "02", semConta),
        e("Crédito em Conta Corrente\t", "01"),
        e("Crédito em Conta Poupança\t", "05"),
        e("Débito em Conta Corrente\t", "50"),
        e("Depósito Judicial em Conta Corrente\t", "71"),
        e("Depósito Judicial em Poupança\t", "72"),
        e("DOC/TED\t", "03"),
        e("Extrato de Conta Corrente\t", "40"),
        e("Extrato de Conta Investimento\t", "73"),
        e("Extrato para Gestão de Caixa\t", "70"),
        e("Liquidação de Títulos do Próprio Banco", "30"),
        e("OP à Disposição\t", "10"),
        e("Pagamento com Autenticação\t", "20"),
        e("Pagamento de Contas e Tributos com Código de Barras\t", "11"),
        e("Pagamento de Títulos de Outros Bancos", "31"),
        e("Pix QR-CODE", "47", [](E& x, R& r, const C&) {
            pixQr(x, r, QStringLiteral("pgFormaLancBradesco"), QStringLiteral("TabPix"), false);
        }),
        e("Pix Transferência", "45", [](E& x, R& r, const C& c) {
            pixChave(x, r, c, QStringLiteral("pgFormaLancBradesco"), QStringLiteral("TabPix"), false);
        }),
        e("TED - Mesma Titularidade \t", "43"),
        e("TED - Outra Titularidade \t", "41"),
        e("TED para Transferência de Conta Investimento\t", "44"),
        e("Tributo - DARF Normal\t", "16"),
        e("Tributo - DARF Simples\t", "18"),
        e("Tributo - DARJ\t", "21"),
        e("Tributo - DPVAT\t", "27"),
        e("Tributo - GARE-SP DR\t", "23"),
        e("Tributo - GARE-SP ICMS\t", "22"),
        e("Tributo - GARE-SP ITCMD\t", "24"),
        e("Tributo - GPS (Guia da Previdência Social)\t", "17"),
        e("Tributo - IPTU - Prefeituras\t", "19"),
        e("Tributo - IPVA\t", "25"),
        e("Tributo - Licenciamento\t", "26"),
    };
    return t;
}

// The older Bradesco page switches its own sub-pages.
const QStringList kSubBradesco{QStringLiteral("TabSheet_cc"), QStringLiteral("TabSheet_doc"),
                               QStringLiteral("TabSheet_terceiro"), QStringLiteral("TabSheet_ChequeOp"),
                               QStringLiteral("TabDDA")};

// Shows one sub-page and hides the other four; posicao indexes kSubBradesco unchecked and must be
// 0 to 4. With 3, TabSheet_ChequeOp is visible and active. Without a legenda the caption gets no
// entry in the result, which leaves the decision to the caller.
void subBradesco(E& x, int posicao, const char* legenda = nullptr)
{
    x.visivel[QStringLiteral("PageControl2")] = true;
    for (int i = 0; i < kSubBradesco.size(); ++i)
        x.visivel[kSubBradesco[i]] = i == posicao;
    x.ativa[QStringLiteral("PageControl2")] = kSubBradesco[posicao];
    if (legenda)
        x.legenda[kSubBradesco[posicao]] = QString::fromUtf8(legenda);
}

// Common to DOC, TED CIP and TED STR, which share sub-page 1 and differ in two switches: valor
// makes DBEdit1 editable and hora shows the time field with its label. DOC passes true and false,
// TED CIP false and true, TED STR true for both.
void docBradesco(E& x, const char* legenda, bool valor, bool hora)
{
    subBradesco(x, 1, legenda);
    x.habilitado[QStringLiteral("VuvoduRadioGroup2")] = true;
    // Only a request in the result: the caller has to act on it, as no click happens here.
    x.clicaGrupo = true;
    x.habilitado[QStringLiteral("VuvoduRadioGroup3")] = x.habilitado[QStringLiteral("VuvoduRadioGroup4")] = true;
    x.editavel[QStringLiteral("DBEdit1")] = valor;
    x.visivel[QStringLiteral("Label2")] = x.visivel[QStringLiteral("VuvoduDBDateTimeEdit4")] = hora;
}

const std::vector<Entrada>& bradescoAntigo()
{
    static const std::vector<Entrada> t{
        e("Crédito Conta Corrente", "01", [](E& x, R& r, const C& c) {
            subBradesco(x, 0, "Crédito em Conta Corrente");
            r.limpa(QStringLiteral("INSTRUCAO"));
            // The real time form, code 05, uses the same sub-page with these two pairs of controls
            // the other way round. The result starts empty at each choice, so a form has to state
            // what it hides as well as what it shows.
            x.visivel[QStringLiteral("Label45")] = x.visivel[QStringLiteral("VuvoduRadioGroup5")] = true;
            x.editavel[QStringLiteral("DBEdit1")] = true;
            x.visivel[QStringLiteral("Label3")] = x.visivel[QStringLiteral("VuvoduDBDateTimeEdit1")] = false;
            novo(r, c, "TIPO_DOCUMENTO", QStringLiteral("05"));
        }),
        e("Cheque OP - Ordem Pagamento", "02", [](E& x, R&, const C&) {
            subBradesco(x, 3);
            x.editavel[QStringLiteral("DBEdit1")] = false;
        }),
        e("DOC - Documento Ordem de Crédito", "03", [](E& x, R&, const C&) {
            docBradesco(x, "DOC - Documento de Ordem de Crédito", true, false);
        }),
        e("Crédito Conta Corrente Real Time", "05", [](E& x, R&, const C&) {
            subBradesco(x, 0, "Crédito em Conta Corrente Real Time");
            x.visivel[QStringLiteral("Label45")] = x.visivel[QStringLiteral("VuvoduRadioGroup5")] = false;
            x.editavel[QStringLiteral("DBEdit1")] = true;
            x.visivel[QStringLiteral("Label3")] = x.visivel[QStringLiteral("VuvoduDBDateTimeEdit1")] = true;
        }),
        e("TED CIP", "07", [](E& x, R& r, const C& c) {
            docBradesco(x, "TED CIP", false, true);
            novo(r, c, "CAMPO_LIVRE", QStringLiteral("C"));
        }),
        e("TED STR", "08", [](E& x, R&, const C&) { docBradesco(x, "TED STR", true, true); }),
        e("Título de Terceiro (Boleto Bancário)", "31", [](E& x, R& r, const C&) {
            subBradesco(x, 2);
            // The bank check is asked for only when the row already has a bank code above zero; a
            // title without a bank yet does not trigger it.
            x.verificaBancoFavorecido = r.numero(QStringLiteral("codigo_banco_fornecedor")) > 0;
            x.editavel[QStringLiteral("DBEdit1")] = false;
        }),
        e("Rastreamento de Titulo (DDA)", "30", [](E& x, R& r, const C&) {
            subBradesco(x, 4, "Rastreamento de Titulos (DDA)");
            // Shown only for a favoured bank that is filled in and is not 237. A bank of 33 shows
            // the panel; 237 or an empty field hides it.
            x.visivel[QStringLiteral("Panel14")] =
                !r.vazio(QStringLiteral("CODIGO_BANCO_FORNECEDOR")) && r.numero(QStringLiteral("CODIGO_BANCO_FORNECEDOR")) != 237;
        }),
    };
    return t;
}

// HSBC: the credit or the collection sub-page, the purpose, the INSS group and the
// account edits.
void hsbc(E& x, R& r, const C& c, bool cobranca, const char* legenda)
{
    const QString pg = QStringLiteral("PageControl3"), cc = QStringLiteral("TabSheet1"), dup = QStringLiteral("TabSheet2");
    x.visivel[pg] = true;
    x.visivel[cc] = !cobranca;
    x.visivel[dup] = cobranca;
    x.ativa[pg] = cobranca ? dup : cc;
    // Reads the active page set on the line before, so the caption lands on the tab being shown.
    // The two lines cannot change places.
    x.legenda[x.ativa[pg]] = QString::fromUtf8(legenda);
    (void)r;
    (void)c;
}

// Whether the bank is empty comes from the context, not from the row, so clearing the row's bank
// during the same choice does not bring in 399. The bank check is requested in either case. DOC
// and titles of other banks skip this function, as their bank need not be 399.
void bancoPadraoHsbc(E& x, R& r, const C& c)
{
    if (c.bancoHsbcVazio)
        r.define(QStringLiteral("CODIGO_BANCO_FORNECEDOR"), 399.0);
    x.verificaBancoFavorecido = true;
}

// agencia, conta and valor take three states: 1 makes the edits editable, 0 locks them, and a
// negative number leaves them out of the result. Crédito Administrativo passes 1, 0 and -1: agency
// open, account locked, DBEdit3 not mentioned.
void creditoHsbc(E& x, R& r, const C& c, const char* legenda, bool tributo, int agencia, int conta, int valor)
{
    hsbc(x, r, c, false, legenda);
    x.editavel[QStringLiteral("VuvoduDBRadioGroup12")] = !tributo;
    for (const char* n : {"Label17", "DBEdit11", "DBText4", "SpeedButton9"})
        x.visivel[QString::fromLatin1(n)] = tributo;
    // Only the tax form keeps the INSS parameter. Any other credit form drops it, so that a
    // parameter picked under the tax form does not stay on the row.
    if (!tributo)
        inss(r);
    if (agencia >= 0)
        x.editavel[QStringLiteral("DBEdit7")] = x.editavel[QStringLiteral("DBEdit9")] = agencia == 1;
    if (conta >= 0)
        x.editavel[QStringLiteral("DBEdit8")] = x.editavel[QStringLiteral("DBEdit10")] = conta == 1;
    if (valor >= 0)
        x.editavel[QStringLiteral("DBEdit3")] = valor == 1;
}

const std::vector<Entrada>& hsbcEntradas()
{
    // The last row, at position 8, is a blank item without a code: it can be shown, but choosing
    // it leaves the modality row unchanged.
    static const std::vector<Entrada> t{
        e("Crédito Conta Corrente", "01", [](E& x, R& r, const C& c) {
            creditoHsbc(x, r, c, "Crédito em Conta Corrente", false, 1, 1, 1);
            novo(r, c, "TIPO_CONTA", QStringLiteral("1"));
            bancoPadraoHsbc(x, r, c);
        }),
        e("Crédito Administrativo", "02", [](E& x, R& r, const C& c) {
            creditoHsbc(x, r, c, "Crédito Administrativo", false, 1, 0, -1);
            bancoPadraoHsbc(x, r, c);
        }),
        e("DOC - Documento de Crédito", "03", [](E& x, R& r, const C& c) {
            creditoHsbc(x, r, c, "DOC - Documento de Ordem de Crédito", false, 1, 1, 1);
        }),
        e("Crédito em Conta Poupança", "05", [](E& x, R& r, const C& c) {
            creditoHsbc(x, r, c, "Crédito em Conta Poupança", false, 0, 1, 1);
            define(r, "TIPO_CONTA", QStringLiteral("2"));
            bancoPadraoHsbc(x, r, c);
        }),
        e("Emissão de Cheque Salário", "07", [](E& x, R& r, const C& c) {
            creditoHsbc(x, r, c, "Emissão de Cheque Salário", false, 0, 0, -1);
            bancoPadraoHsbc(x, r, c);
        }),
        e("Arrecadação de Tributos Federais", "34", [](E& x, R& r, const C& c) {
            creditoHsbc(x, r, c, "Arrecadação de Tributos Federeais", true, 0, 0, -1);
            define(r, "FINALIDADE_DOC", QStringLiteral("95"));
            bancoPadraoHsbc(x, r, c);
        }),
        e("Liquidação de Títulos em Carteira de Cobrança no HSBC", "30", [](E& x, R& r, const C& c) {
            hsbc(x, r, c, true, "Liquidação de Títulos em Carteira de Cobrança no HSBC");
            define(r, "TIPO_CONTA", QStringLiteral("1"));
            define(r, "FINALIDADE_DOC", QStringLiteral("1"));
            bancoPadraoHsbc(x, r, c);
        }),
        e("Liquidação de Títulos em Carteira em outros Bancos", "31", [](E& x, R& r, const C& c) {
            hsbc(x, r, c, true, "Liquidação de Títulos em Carteira de Cobrança em outros Bancos");
            // This form is for titles held in other banks, so an HSBC code, 399, left by an
            // earlier choice is removed, while any other bank stays. bancoPadraoHsbc is not called
            // afterwards, since it could put 399 back.
            if (r.numero(QStringLiteral("CODIGO_BANCO_FORNECEDOR")) == 399)
                r.limpa(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
            define(r, "TIPO_CONTA", QStringLiteral("1"));
            define(r, "FINALIDADE_DOC", QStringLiteral("1"));
        }),
        e(" ", nullptr),
    };
    return t;
}

// Returns null for an unknown name and also for the Santander combo, whose rows have another type;
// callers must handle Santander first. The pointers stay valid for the whole run because the
// tables are function statics.
const std::vector<Entrada>* tabela(const QString& combo)
{
    if (combo == QLatin1String("dbFormaLancamento")) return &brasil();
    if (combo == QLatin1String("dbFormaLancamentoReal")) return &real();
    if (combo == QLatin1String("dbFormaLancamentoUnb")) return &unibanco();
    if (combo == QLatin1String("dbFormaLancamentoCtb")) return &citibank();
    if (combo == QLatin1String("dbFormaLancamentoItau")) return &itau();
    if (combo == QLatin1String("DBCBFormaLancamentoBradesco")) return &bradesco240();
    if (combo == QLatin1String("DBComboBox1")) return &bradescoAntigo();
    if (combo == QLatin1String("DBComboBox2")) return &hsbcEntradas();
    return nullptr;
}

// Stores the code of the row at posicao and then runs its effect. A position of -1 (nothing
// selected), one past the end or a row without a code changes nothing, so the previous
// MODALIDADE_PAGAMENTO survives. Example: brasil() at position 11 stores 18 and, on a new row,
// sets purpose 98 and revenue code 6106.
void escolhe(E& x, R& r, const C& c, const std::vector<Entrada>& t, int posicao)
{
    if (posicao < 0 || posicao >= int(t.size()) || !t[std::size_t(posicao)].codigo)
        return;
    const Entrada& en = t[std::size_t(posicao)];
    r.define(QStringLiteral("MODALIDADE_PAGAMENTO"), QString::fromLatin1(en.codigo));
    if (en.efeito)
        en.efeito(x, r, c);
}

// Reads the code back from the row and not from the table, so when escolhe has ignored the
// position, the answer is the code the row had before.
QString codigoEscolhido(const R& r)
{
    return r.texto(QStringLiteral("MODALIDADE_PAGAMENTO"));
}

} // namespace

// Every name here has its own branch in EscolheFormaLancamento and rows in ItensFormaLancamento. A
// new combo needs all three, otherwise it comes up empty or its choice does nothing.
const QStringList& CombosFormaLancamento()
{
    static const QStringList c{QStringLiteral("dbFormaLancamento"),         QStringLiteral("dbFormaLancamentoReal"),
                               QStringLiteral("dbFormaLancamentoUnb"),      QStringLiteral("dbFormaLancamentoCtb"),
                               QStringLiteral("dbFormaLancamentoItau"),     QStringLiteral("dbFormaLancamentoSantander"),
                               QStringLiteral("DBCBFormaLancamentoBradesco"), QStringLiteral("DBComboBox1"),
                               QStringLiteral("DBComboBox2")};
    return c;
}

// Gives the texts in table order, which must be kept when filling the combo:
// EscolheFormaLancamento takes a position in this same list. A sorted combo would store the wrong
// codes. An unknown name gives an empty list.
QStringList ItensFormaLancamento(const QString& combo)
{
    QStringList l;
    if (combo == QLatin1String("dbFormaLancamentoSantander")) {
        for (const EntradaSantander& s : santander())
            l << QString::fromUtf8(s.texto);
    } else if (const auto* t = tabela(combo)) {
        for (const Entrada& en : *t)
            l << QString::fromUtf8(en.texto);
    }
    return l;
}

// Applies a choice to r and returns the screen changes. Defaults come before the chosen row's
// effect because the effect may replace them; run the other way round, the general purpose 20
// would overwrite a tax form's 98 on new rows. An unknown combo leaves r untouched and returns an
// empty result.
EfeitosFormaCombo EscolheFormaLancamento(const QString& combo, int posicao, RegistroModalidade& r,
                                         const ContextoFormaLancamento& c)
{
    E x;
    const int banco = int(r.numero(QStringLiteral("CODIGO_BANCO_MODALIDADE")));
    if (combo == QLatin1String("dbFormaLancamento")) {
        // The rules of brasil() apply only if the modality's own bank is 1. For any other bank the
        // row is left as it is, without even the code being stored, and only the page setup is
        // requested.
        if (banco == 1) {
            inss(r);
            novo(r, c, "TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"));
            novo(r, c, "FINALIDADE_DOC", QStringLiteral("20"));
            escolhe(x, r, c, brasil(), posicao);
        }
        x.configuraPagina = true;
    } else if (combo == QLatin1String("dbFormaLancamentoReal")) {
        inss(r);
        novo(r, c, "TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"));
        novo(r, c, "TIPO_CONTRIBUINTE", 2.0);
        novo(r, c, "FINALIDADE_DOC", QStringLiteral("20"));
        // Has to run before the blanking below, which works on the position: rows 5 to 14, or no
        // selection, lose the favoured name and person type, including the F just written as a
        // default. Row 4, bills with bar code, lies outside the range and keeps both.
        escolhe(x, r, c, real(), posicao);
        // Tax and authenticated payments carry no favoured party.
        if (posicao < 0 || (posicao >= 5 && posicao <= 14))
            branco(r, {"RAZAO_SOCIAL_FAVORECIDO", "TIPO_PESSOA_FAVORECIDO"});
        x.configuraPagina = true;
    } else if (combo == QLatin1String("dbFormaLancamentoUnb")) {
        inss(r);
        novo(r, c, "TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"));
        novo(r, c, "CODIGO_COMPENSACAO", QStringLiteral("5"));
        escolhe(x, r, c, unibanco(), posicao);
        x.configuraPagina = true;
    } else if (combo == QLatin1String("dbFormaLancamentoCtb")) {
        inss(r);
        // Cleared on existing rows too, and no row of citibank() writes them back, so values left
        // from another bank's form do not remain.
        limpa(r, {"FINALIDADE_DOC", "CODIGO_COMPENSACAO"});
        novo(r, c, "TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"));
        escolhe(x, r, c, citibank(), posicao);
        x.configuraPagina = true;
    } else if (combo == QLatin1String("dbFormaLancamentoItau")) {
        novo(r, c, "TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"));
        novo(r, c, "TIPO_CONTRIBUINTE", 2.0);
        novo(r, c, "FINALIDADE_DOC", QStringLiteral("20"));
        escolhe(x, r, c, itau(), posicao);
        // Tested after escolhe because it depends on the code just stored: DARF Normal, 16, keeps
        // its INSS parameter and any other form loses it. With nothing selected, the code already
        // on the row decides.
        if (codigoEscolhido(r) != QLatin1String("16"))
            inss(r);
        x.visivel[QStringLiteral("TabCreditoCCItau")] = false;
        x.configuraPagina = true;
    } else if (combo == QLatin1String("dbFormaLancamentoSantander")) {
        inss(r);
        // Puts back the reread bank and its name, as an earlier choice of account credit may have
        // forced 33 into the row. Position 0 is that very form and is left out, so its check below
        // sees the bank the row really holds. A missing or null reread value leaves the row alone.
        if (banco == 33 && posicao != 0 && c.bancoFavorecidoRelido.isValid() && !c.bancoFavorecidoRelido.isNull()) {
            r.define(QStringLiteral("codigo_banco_fornecedor"), c.bancoFavorecidoRelido);
            r.define(QStringLiteral("BANCO_CREDITO"), c.nomeBancoRelido);
        }
        novo(r, c, "FINALIDADE_DOC", QStringLiteral("20"));
        const auto& t = santander();
        bool transferencia = false;
        if (posicao >= 0 && posicao < int(t.size())) {
            const EntradaSantander& s = t[std::size_t(posicao)];
            transferencia = s.transferencia;
            r.define(QStringLiteral("MODALIDADE_PAGAMENTO"), QString::fromLatin1(s.codigo));
            const QString codigo = QString::fromLatin1(s.codigo);
            if (codigo == QLatin1String("01")) {
                r.define(QStringLiteral("CODIGO_COMPENSACAO"), QStringLiteral("000"));
                // Account credit works only within Santander. A row with bank 237, for example,
                // gets the message and is then switched to 33; one already at 33 passes silently.
                if (r.numero(QStringLiteral("CODIGO_BANCO_FORNECEDOR")) != 33) {
                    x.legendaMensagem = QStringLiteral(".:: Somente Transferência Bancária ::.");
                    x.mensagem = QStringLiteral("Atenção !\r\n\r\nÉ necessário que o fornecedor, possua uma conta no "
                                                "Banco Santander para efetuar o pagamento!!");
                    r.define(QStringLiteral("codigo_banco_fornecedor"), 33.0);
                }
            } else if (codigo == QLatin1String("03")) {
                r.define(QStringLiteral("CODIGO_COMPENSACAO"), QStringLiteral("700"));
            } else if (codigo == QLatin1String("10")) {
                // A payment order needs no account, so agency and account are cleared, but the
                // bank stays, including one restored above.
                agenciaConta(r);
            }
        }
        // Warns when the title has an electronic payment note but the form is not a transfer. No
        // selection counts as not a transfer, so the warning can appear then too. The last test
        // keeps an earlier message from being replaced.
        if (!transferencia && !c.observacaoPagfor.isEmpty() && x.mensagem.isEmpty())
            x.mensagem = QStringLiteral("Atenção! O Título possui observação Pagamento Eletrônico e a Modalidade "
                                        "selecionada não permite o envio.\r\nPor Favor verificar.");
        x.configuraPagina = true;
    } else if (combo == QLatin1String("DBCBFormaLancamentoBradesco")) {
        novo(r, c, "TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"));
        novo(r, c, "TIPO_CONTRIBUINTE", 2.0);
        novo(r, c, "FINALIDADE_DOC", QStringLiteral("01"));
        escolhe(x, r, c, bradesco240(), posicao);
        // Same rule as for Itaú: after the choice, only code 16 keeps the INSS parameter.
        if (codigoEscolhido(r) != QLatin1String("16"))
            inss(r);
        x.configuraPagina = true;
    } else if (combo == QLatin1String("DBComboBox1")) {
        // The two oldest combos write no general defaults and do not ask for the page setup, since
        // their effects set the sub-pages and controls themselves.
        escolhe(x, r, c, bradescoAntigo(), posicao);
    } else if (combo == QLatin1String("DBComboBox2")) {
        escolhe(x, r, c, hsbcEntradas(), posicao);
    }
    return x;
}

// Finds the favoured bank in order of preference: the one on the modality, then the supplier's,
// then that of an active account of the supplier's entity. With the first two null and an account
// at 237, the result is 237. The outer joins keep the title's row when modality, supplier or
// account is missing, so the value can be null. ROWNUM limits the account to one, so the row is
// not multiplied. The caller binds :titulo, used twice, and :titulo_modalidade.
QStringList sqlBancoFavorecidoSantander()
{
    return {QStringLiteral("SELECT /*PRG #6018 */ NVL(M.CODIGO_BANCO_FORNECEDOR, NVL(F.CODIGO_BANCO, CCE.CODIGO_BANCO)) "
                           "CODIGO_BANCO"),
            QStringLiteral("  FROM TALVO_FIN.TITULO_PAGAR PAG, TALVO_MAT.FORNECEDOR F, TALVO_FIN.TITULO_PAGAR_MODALIDADE M,"),
            QStringLiteral("       (SELECT C.* FROM TALVO_FIN.CONTA_CORRENTE_ENTIDADE C, TALVO_FIN.TITULO_PAGAR T, "
                           "TALVO_MAT.FORNECEDOR FC"),
            QStringLiteral("         WHERE T.SEQUENCIAL_TITULO_PAGAR = :titulo AND FC.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR"),
            QStringLiteral("           AND C.ID_ENTIDADE = FC.ID_ENTIDADE AND C.ATIVA = 1 AND ROWNUM = 1) CCE"),
            QStringLiteral(" WHERE PAG.SEQUENCIAL_TITULO_PAGAR = :titulo"),
            QStringLiteral("   AND F.CODIGO_FORNECEDOR (+) = PAG.CODIGO_FORNECEDOR"),
            QStringLiteral("   AND M.ID_TITULO_PAGAR_MODALIDADE (+) = :titulo_modalidade"),
            QStringLiteral("   AND CCE.ID_ENTIDADE (+) = F.ID_ENTIDADE")};
}

} // namespace talvo::finance::payables
