#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "base/Enum.h"
#include "quorvel/Singleton.h"

/// The registry of every `Singleton`, in ascending priority. Main thread only.
class SingletonManager {
public:
    enum class Priority : std::int32_t {
        WebMessageManager = 1,
        WebSocketRegisterManager = 2,
        GameAudioMgr = 3,
        SpriteAtlasMgr = 4,
        GameObjectMgr = 5,
        LoginMgr = 1001,
        TimeManager = 1002,
        QueueManger = 1003,
        CommandModule = 1004,
        RoomManager = 1005,
        WebSocketManager = 1005,
        DataProxyManager = 1006,
        GameLanguageMgr = 1007,
        GameSettingsMgr = 1008,
        GameplaySettingsManager = 1009,
        RoomStateRegister = 1010,
        RedDotMgr = 1011,
        GameMailBindMgr = 1012,
        TableUndrawnMahjongTilesPool = 1013,
        TableUnusedPreciousTileLightPool = 1014,
        TableUnusedReachPool = 1015,
        DormMgr = 1016,
        DormV2Mgr = 1017,
        DecorationMgr = 1018,
        ActivityMgr = 1019,
        SceneMgr = 1020,
        PlayerAudioCenter = 1021,
        MailMgr = 1022,
        GameWebsocket = 1023,
        WebSocketUI = 1024,
        GameWebSocketUI = 1025,
        WebDataMgr = 1026,
    };
    BOOST_DESCRIBE_NESTED_ENUM(Priority, WebMessageManager, WebSocketRegisterManager, GameAudioMgr, SpriteAtlasMgr,
                               GameObjectMgr, LoginMgr, TimeManager, QueueManger, CommandModule, RoomManager,
                               WebSocketManager, DataProxyManager, GameLanguageMgr, GameSettingsMgr,
                               GameplaySettingsManager, RoomStateRegister, RedDotMgr, GameMailBindMgr,
                               TableUndrawnMahjongTilesPool, TableUnusedPreciousTileLightPool, TableUnusedReachPool,
                               DormMgr, DormV2Mgr, DecorationMgr, ActivityMgr, SceneMgr, PlayerAudioCenter, MailMgr,
                               GameWebsocket, WebSocketUI, GameWebSocketUI, WebDataMgr)

    SingletonManager() = delete;

    /// Installs the registry in `Quorvel::Core`, unless another is there. It comes before the first singleton.
    static void Init();

    static void AddSingleton(std::shared_ptr<ISingleton> obj);
    static void RemoveSingleton(const std::shared_ptr<ISingleton>& obj);
    /// Calls `ClearSelf` from the highest priority down, also on the singletons that this brings into being.
    static void ClearAllSingleton();

    /// The value of the member of `Priority` with exactly this name, or the number that the text spells, or -1.
    static int GetPriority(std::string_view priorityName);
};
