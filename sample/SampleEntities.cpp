#include "sample/SampleEntities.h"

#include "data/vocabulary/FlowVocabulary.h"
#include "sample/SampleIds.h"

namespace {

// Key slots of a key condition.
enum eKeySlot : int32_t { kKeyLeft = 1, kKeyRight = 2, kKeyZ = 11, kKeyX = 12 };
constexpr uint8_t kKeyPressed = 1;

// Parameters of ステータスの操作 (18).
enum eStatusParam : int32_t {
    kStatusTargetOwner = 3, kStatusIndex = 4, kStatusOperator = 5, kStatusConstant = 7, kStatusShowBar = 16,
};
constexpr int32_t kOwnerSelf = 0;
constexpr int32_t kOwnerSystem = 2;
constexpr int32_t kStatusHp = 1;
constexpr int32_t kSystemScore = 3;
constexpr int32_t kOperatorAdd = 1;

// Movement directions (cEdMove::m_Dir) and facings (向き変更).
constexpr uint8_t kDirFront = 0;
constexpr uint8_t kDirLeft = 2;
constexpr uint8_t kDirRight = 3;
constexpr uint8_t kDirUp = 6;
constexpr uint8_t kDirDown = 7;
constexpr int32_t kFaceTarget = 2;
constexpr int32_t kFaceAwayFromBlock = 5;

// A command of a table with its parameters sized for its kind.
cEdCommand Command(uint8_t table, uint8_t kind, int16_t time)
{
    cEdCommand command;
    command.m_Table = table;
    command.m_Kind = kind;
    command.m_Time = time;
    command.m_Params.assign(static_cast<size_t>(CommandParamCount(table, kind)), 0);
    return command;
}

cEdCommand FlowCommand(uint8_t kind, int16_t time) { return Command(0, kind, time); }

cEdKeyCond KeyHeld(int32_t slot)
{
    cEdKeyCond key;
    key.m_Keys[static_cast<size_t>(slot)] = kKeyPressed;
    key.m_PressMin = 1;
    key.m_PressMax = 1;
    key.m_PressEndless = 1;
    return key;
}

cEdFlow Flow(uint8_t trigger, std::initializer_list<cEdCommand> commands)
{
    cEdFlow flow;
    flow.m_Trigger = trigger;
    for (const cEdCommand& command : commands) {
        flow.m_CmdList.push_back(command);
    }
    return flow;
}

// A flow that runs while a key is held, again and again.
cEdFlow KeyFlow(int32_t slot, bool bRepeat, std::initializer_list<cEdCommand> commands)
{
    cEdFlow flow = Flow(kTriggerAlways, commands);
    flow.m_KeyCondList.push_back(KeyHeld(slot));
    flow.m_KeyRepeat = bRepeat ? 1 : 0;
    return flow;
}

cEdCommand Walk(uint8_t direction, int16_t speed, int16_t time)
{
    cEdCommand command = FlowCommand(kCmdMoveLine, time);
    cEdMove* pMove = command.CreateMove();
    pMove->m_Dir = direction;
    pMove->m_Speed = speed;
    return command;
}

// Jump type 1 lets a held key make the jump higher, up to the height.
cEdCommand Jump(int32_t type, int32_t heightHbl)
{
    cEdCommand command = FlowCommand(kCmdJump, 1);
    command.m_Params = {type, 100, heightHbl, 0, heightHbl};
    command.m_SoundNo = kSoundJump;
    command.m_AnimeNo = kAnimeJump;
    return command;
}

cEdCommand Facing(int32_t facing)
{
    cEdCommand command = FlowCommand(kCmdFacing, 1);
    command.m_Params = {facing};
    return command;
}

cEdCommand Shot(int16_t graphic, uint8_t moveType, int16_t speed, int16_t soundNo, int16_t time)
{
    cEdCommand command = FlowCommand(kCmdShot, time);
    command.m_SoundNo = soundNo;
    cEdShot* pShot = command.CreateShot();
    pShot->m_Count = 1;
    pShot->m_Dir = kDirFront;
    pShot->m_GraphicNo = graphic;
    pShot->m_MoveType = moveType;
    pShot->m_Speed = speed;
    pShot->m_Power = 1;
    pShot->m_UseLife = 1;
    pShot->m_Life = 20;
    pShot->m_EffectNo = kEffectSpark;
    return command;
}

cEdChara BaseChara(const char* name, int16_t graphic, uint8_t faction, int32_t hp)
{
    cEdChara chara;
    chara.m_Name = name;
    chara.m_GraphicKind = 1;
    chara.m_GraphicNo = graphic;
    chara.m_AnimeSet = kAnimeSetWalk;
    chara.m_Faction = faction;
    chara.m_HP = hp;
    chara.m_DeathEffect = kCharaEffectBurst;
    return chara;
}

cEdChara Hero()
{
    cEdChara hero = BaseChara("ピップ", kCharaHero, kFactionHero, 3);
    hero.m_Control = 0;
    hero.m_FaceRight = 1;
    hero.m_FixDir = 0;  // turns as it walks
    hero.m_HoldItem = 0;
    hero.m_Z = 4;
    hero.m_FlowList.push_back(KeyFlow(kKeyLeft, true, {Walk(kDirLeft, 30, 1)}));
    hero.m_FlowList.push_back(KeyFlow(kKeyRight, true, {Walk(kDirRight, 30, 1)}));
    hero.m_FlowList.push_back(KeyFlow(kKeyZ, false, {Jump(1, 7)}));
    hero.m_FlowList.push_back(KeyFlow(kKeyX, false, {Shot(kShotStar, 0, 60, kSoundShot, 3)}));
    return hero;
}

// An enemy hurts the hero it touches and scores when it dies.
cEdChara Enemy(const char* name, int16_t graphic, int32_t hp, int32_t score)
{
    cEdChara enemy = BaseChara(name, graphic, kFactionEnemy, hp);
    enemy.m_BodyPower = 1;
    enemy.m_Score = score;
    return enemy;
}

cEdChara Walker()
{
    cEdChara walker = Enemy("どんぐりん", kCharaWalker, 1, 100);
    cEdCommand walk = FlowCommand(kCmdMoveGroundTurn, 10);
    walk.CreateMove()->m_Speed = 8;
    walker.m_FlowList.push_back(Flow(kTriggerAlways, {walk}));
    walker.m_FlowList.push_back(Flow(kTriggerSideBlock, {Facing(kFaceAwayFromBlock)}));
    return walker;
}

cEdChara Frog()
{
    cEdChara frog = Enemy("ぴょんがえる", kCharaFrog, 2, 300);
    // The hero becomes its target before the stage starts (an instant command
    // of such a flow runs in parallel).
    cEdCommand target = FlowCommand(kCmdSetTarget, 0);
    target.m_Parallel = 1;
    frog.m_FlowList.push_back(Flow(kTriggerBeforeStage, {target}));
    cEdCommand jump = Jump(0, 4);
    jump.m_Parallel = 1;
    jump.m_SoundNo = kSoundNone;
    constexpr uint8_t kAimAtHero = 1;
    frog.m_FlowList.push_back(Flow(kTriggerAlways, {FlowCommand(kCmdWait, 12), Facing(kFaceTarget), jump,
                                                    Walk(kDirFront, 15, 5),
                                                    Shot(kShotSeed, kAimAtHero, 30, kSoundEnemyShot, 2)}));
    return frog;
}

// An item's command of the shared kinds (flow kinds from 17 on).
cEdCommand ItemCommand(eCommandKind kind)
{
    return Command(1, static_cast<uint8_t>(kind - kItemToCharaKind), 1);
}

// ステータスの操作 adding a constant to one of the taker's statuses or to a
// game value.
cEdCommand AddToStatus(int32_t owner, int32_t status, int32_t amount)
{
    cEdCommand command = ItemCommand(kCmdStatusOp);
    command.m_Params[kStatusTargetOwner] = owner;
    command.m_Params[kStatusIndex] = status;
    command.m_Params[kStatusOperator] = kOperatorAdd;
    command.m_Params[kStatusConstant] = amount;
    command.m_Params[kStatusShowBar] = 1;
    return command;
}

cEdItem Item(const char* name, int16_t graphic, int16_t soundNo, const cEdCommand& effect)
{
    cEdItem item;
    item.m_Name = name;
    item.m_GraphicNo = graphic;
    item.m_SoundNo = soundNo;
    item.m_CmdList.push_back(effect);
    return item;
}

cEdItem GoalFlag()
{
    // ステージクリア "次のステージへ": the next area of the stage, or the
    // end of the world after its last area.
    cEdItem flag = Item("ゴールの旗", kItemGoal, kSoundNone, ItemCommand(kCmdStageClear));
    flag.m_ShowOverHead = 0;
    return flag;
}

struct sBlockSpec {
    const char* Name;
    uint8_t HitType;  // 0 no hit, 1 hit, 2 the hero dies
    uint8_t Action;   // 0 none, 1 jump, 2 no jumping, 3 speed, 4 push left, 5 push right
    int32_t ActionX;
};

const sBlockSpec kBlockSpecs[kSampleBlockCount] = {
    {"", 0, 0, 0},
    {"草地", 1, 0, 0},
    {"土", 1, 0, 0},
    {"石レンガ", 1, 0, 0},
    {"木の足場", 1, 0, 0},
    {"トゲ", 2, 0, 0},
    {"ばね", 1, 1, 10},
    {"ぬかるみ", 1, 3, 50},
    {"ベルト（左）", 1, 4, 10},
    {"ベルト（右）", 1, 5, 10},
    {"ハテナブロック", 1, 0, 0},
    {"雲", 0, 0, 0},
    {"草むら", 0, 0, 0},
    {"看板", 0, 0, 0},
    {"ねばねば", 1, 2, 0},
    {"魔法の柵", 1, 0, 0},
};

cEdBlock Block(int16_t n)
{
    const sBlockSpec& spec = kBlockSpecs[n];
    cEdBlock block;
    block.m_Name = spec.Name;
    block.m_GraphicNo = n;
    block.m_HitType = spec.HitType;
    block.m_Action = spec.Action;
    block.m_ActionX = spec.ActionX;
    switch (n) {
    case kBlockQuestion:
        block.m_ItemPalette = 1;  // from the common palette
        block.m_ItemNo = kItemCoin;
        break;
    case kBlockBush:
        block.m_FrontOfChara = 1;
        break;
    case kBlockSign:
        block.m_MarkMode = 2;  // shown in the editor only
        block.m_MarkNo = 1;
        break;
    case kBlockGate:
        block.m_NoHitFaction = static_cast<int8_t>(kFactionEnemy);
        break;
    default:
        break;
    }
    return block;
}

}  // namespace

// The heavy stage's enemy n: it flies up and down and fires a slow shot at
// each turn, in one of eight directions by its number; neither it nor its
// shots hurt.
cEdChara HeavyEnemy(int32_t n)
{
    static constexpr uint8_t kShotDirs[] = {kDirLeft, kDirRight, kDirUp, kDirDown, 8, 9, 10, 11};
    cEdChara enemy = Enemy("むれ", n % 2 == 0 ? kCharaWalker : kCharaFrog, 1, 0);
    enemy.m_Control = 1;
    enemy.m_BodyPower = 0;
    enemy.m_Fly = 2;  // flies, meeting blocks
    cEdCommand shot = Shot(kShotSeed, 0, 20, kSoundNone, 6);
    cEdShot& s = *shot.GetShot();
    s.m_Dir = kShotDirs[n % 8];
    s.m_Power = 0;
    s.m_EffectNo = kEffectNone;
    s.m_PierceChara = 1;
    s.m_Life = 20;
    enemy.m_FlowList.push_back(Flow(kTriggerAlways, {Walk(kDirUp, 10, 3), shot, Walk(kDirDown, 10, 3), shot}));
    return enemy;
}

// The heavy stage's hero runs every screen effect in turn, each for a
// little under a second, again and again.
cEdChara HeavyHero(int32_t screenEffects, int16_t tenthsEach)
{
    cEdChara hero = Hero();
    if (screenEffects <= 0) {
        return hero;
    }
    cEdFlow effects = Flow(kTriggerAlways, {});
    for (int32_t n = 1; n <= screenEffects; ++n) {
        cEdCommand start = FlowCommand(kCmdScreenEffect, 0);
        start.m_Params = {n, 0, 1};  // row n, run forward, looping
        start.m_Parallel = 1;
        effects.m_CmdList.push_back(start);
        effects.m_CmdList.push_back(FlowCommand(kCmdWait, tenthsEach));
    }
    hero.m_FlowList.push_back(effects);
    return hero;
}

cPalette SampleCommonPalette()
{
    cPalette palette;
    for (int16_t n = kBlockGrass; n < kSampleBlockCount; ++n) {
        palette.m_BlockList.push_back(Block(n));
    }
    palette.m_CharaList.push_back(Hero());
    palette.m_CharaList.push_back(Walker());
    palette.m_CharaList.push_back(Frog());
    palette.m_ItemList.push_back(Item("ハート", kItemHeart, kSoundHeal, AddToStatus(kOwnerSelf, kStatusHp, 1)));
    palette.m_ItemList.push_back(Item("コイン", kItemCoin, kSoundCoin, AddToStatus(kOwnerSystem, kSystemScore, 100)));
    palette.m_ItemList.push_back(Item("ほし", kItemStar, kSoundCoin, AddToStatus(kOwnerSystem, kSystemScore, 500)));
    palette.m_ItemList.push_back(GoalFlag());
    return palette;
}
