#include "game_logic/command/Mapping.h"

namespace GameLogic {

Mapping::Mapping(const MappingList::Processor& processor)
    : m_Key(std::make_unique<MappingList>(*this, processor)),
      m_Value(std::make_unique<MappingList>(*this, processor)) {}

std::shared_ptr<IMapping> Mapping::Map(const Base::Any& o) {
    m_Key->AddMapping(o);
    return Base::Share(*this);
}

std::shared_ptr<IMapping> Mapping::To(const Base::Any& o) {
    auto self = Base::Share(*this);
    m_Value->AddMapping(o).ApplyProcessor();
    return self;
}

std::string Mapping::ToString() const {
    return Base::Format("【key】{0}\n【value】{1}\n{2}\n", *m_Key, *m_Value, std::string(48, '*'));
}

}  // namespace GameLogic
