#include "game_logic/localization/LocalizationDefine.h"

#include <algorithm>

#include "base/Text.h"
#include "framework/base/FrameworkManager.h"
#include "framework/setting/ISettingManager.h"
#include "game_logic/common/GameDefine.h"
#include "platform/engine/Application.h"

namespace GameLogic {
namespace {

using Framework::Localization::Language;
using enum Language;

struct Row {
    std::string_view key;
    std::string_view japanese;
    std::string_view simplified;
    std::string_view traditional;
    std::string_view english;
};

// clang-format off
constexpr Row Texts[] = {
    {"k_1001001", "ロード中", "正在加载", "正在載入", "loading..."},
    {"k_1001002", "旧バージョンを使用しています。ゲームをプレイするには新バージョンをダウンロードする必要があります\r\nご不便をおかけしますが、ご了承ください", "当前版本低，必须前往手机应用商店下载新版本，才能继续游戏。\r\n由此给您带来不便，我们深表歉意！", "目前版本低，必須前往手機應用程式商店下載新版本，才能繼續遊戲。 \r\n因此帶給您不便，我們深表歉意！"},
    {"k_1001003", "再試行", "重试", "重試"},
    {"k_1001004", "戻る", "退出", "退出"},
    {"k_1001005", "最新バージョンをダウンロードする", "下载新版本", "下載新版本"},
    {"k_1001006", "このままゲームを続ける", "暂不下载\r\n继续游戏", "暫不下載\r\n繼續遊戲"},
    {"k_1001007", "ヒント", "提示", "提示"},
    {"k_1001008", "ネットに接続されていません。接続を確認してください", "无法连接网络，请检查网络配置后重试", "無法連接網絡，請檢查網絡配置後重試"},
    {"k_1001009", "ネットワークエラー。再試行してください", "连接异常，请稍后重试", "連線異常，請稍後重試"},
    {"k_1001010", "アップデートのお知らせ", "更新提示", "更新提示"},
    {"k_1001011", "最新のバージョンリソースを取得", "获取最新的版本资源", "正在检查版本"},
    {"k_1001012", "リソース解凍中", "解压资源", "正在解压"},
    {"k_1001013", "アップデート準備中", "正在准备更新内容", "正在准备更新内容"},
    {"k_1001014", "アップデート内容をインストール中", "更新内容安装中", "更新内容安装中"},
    {"k_1001015", "ダウンロードしに行く", "去下载", "去下载"},
    {"k_1001016", "スキップ", "跳过最新版本", "跳过最新版本"},
    {"k_1001017", "サービス利用規約およびプライバシーポリシー", "服务条款和隐私政策", "服务条款和隐私政策"},
    {"k_1001018", "アプリを終了", "退出应用", "退出应用"},
    {"k_1001019", "同意して続行", "同意并继续", "同意并继续"},
    {"k_1001020", "「利用規約」と「プライバシーポリシー」の各条項を必ず慎重にお読みいただき、十分にご理解ください。これには以下を含むがこれに限定されません：より良いサービスをご提供するために、お客様のデバイス識別子や操作ログ等の情報を収集し、アプリケーションのパフォーマンスを分析・最適化するために利用します。詳細については<a i=0>「利用規約」</a>および<a i=1>「プライバシーポリシー」</a>をご参照ください。ご同意いただける場合は、下のボタンをクリックしてサービスの利用を開始してください。", "请您务必审慎阅读、充分理解“用户协议”和“隐私政策”各条款，包括但不限于：为了更好的向您提供服务，我们需要收集您的设备标识、操作日志等信息用于分析、优化应用性能。您可阅读<a i=0>《用户协议》</a>和<a i=1>《隐私政策》</a>了解详细信息。如果您同意，请点击下面按钮开始接受我们的服务。", "请您务必审慎阅读、充分理解“用户协议”和“隐私政策”各条款，包括但不限于：为了更好的向您提供服务，我们需要收集您的设备标识、操作日志等信息用于分析、优化应用性能。您可阅读<a i=0>《用户协议》</a>和<a i=1>《隐私政策》</a>了解详细信息。如果您同意，请点击下面按钮开始接受我们的服务。"},
    {"k_1001021", "端末の容量が不足しています。1GBの容量を確保してからゲームを再起動してください。\n", "您当前的手机存储空间不足，请清理内存并确保至少有1GB可用空间，然后重新启动游戏。", "您当前的手机存储空间不足，请清理内存并确保至少有1GB可用空间，然后重新启动游戏。"},
};
// clang-format on

std::string_view Row::* ColumnOf(Language language) {
    switch (language) {
        case Chinese:
        case ChineseSimplified: return &Row::simplified;
        case ChineseTraditional: return &Row::traditional;
        case English: return &Row::english;
        case Japanese: return &Row::japanese;
        default: return nullptr;
    }
}

}  // namespace

LocalizationDefine::LocalizationDefine()
    : systemLanguage(static_cast<Language>(Engine::Application::SystemLanguage())) {}

const LocalizationDefine& LocalizationDefine::GetInstance() {
    static LocalizationDefine instance;
    instance.ReadStoredLanguage();
    return instance;
}

// The module is looked up each time: the consent panel asks before there is one, and a restart replaces it.
void LocalizationDefine::ReadStoredLanguage() {
    const auto settings = Framework::FrameworkManager::GetManager<Framework::Setting::ISettingManager>();
    const auto stored = settings ? Base::ParseNumber<int>(settings->GetString(GameDefine::UserInfo, "Language")) : 0;
    if (stored && ColumnOf(static_cast<Language>(*stored))) {
        systemLanguage = static_cast<Language>(*stored);
    } else if (std::exchange(systemLanguage, Japanese) != Japanese && settings) {
        settings->SetInt(GameDefine::UserInfo, "Language", static_cast<int>(Japanese));
    }
}

std::string LocalizationDefine::GetString(std::string_view key) const {
    const auto* row = std::ranges::find(Texts, key, &Row::key);
    if (row == std::end(Texts)) return {};
    const auto text = row->*ColumnOf(systemLanguage);
    return std::string(text.empty() ? row->japanese : text);
}

}  // namespace GameLogic
