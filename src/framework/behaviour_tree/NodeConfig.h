#pragma once

#include <string>
#include <vector>

#include "base/Bytes.h"
#include "framework/reference_pool/IReference.h"

namespace Framework::BehaviourTree {

/// One node's record in a tree config. Its class is made by name, so it has to be registered.
class INodeConfig : public IReference {
public:
    virtual int Id() const = 0;
    virtual void SetId(int id) = 0;
    /// The full name of the node's class.
    virtual const std::string& TypeName() const = 0;
    virtual void SetTypeName(std::string typeName) = 0;
    /// Their ids, in the order of execution.
    virtual const std::vector<int>& Childs() const = 0;
    virtual void SetChilds(std::vector<int> childs) = 0;

    /// Throws to refuse the record; the result is not looked at.
    virtual bool Parse(Base::ByteReader& binaryReader) = 0;
};

/// The record of a node without fields of its own, and the base of all others.
class NodeConfig : public INodeConfig {
public:
    /// A text as tree configs store it: its length in bytes as a 32-bit number, then UTF-8.
    static std::string ReadText(Base::ByteReader& binaryReader);

    int Id() const final { return mId; }
    void SetId(int id) final { mId = id; }
    const std::string& TypeName() const final { return mTypeName; }
    void SetTypeName(std::string typeName) final { mTypeName = std::move(typeName); }
    const std::vector<int>& Childs() const final { return mChilds; }
    void SetChilds(std::vector<int> childs) final { mChilds = std::move(childs); }

    bool Parse(Base::ByteReader& binaryReader) final;
    void Clear() override;

protected:
    /// Reads the fields of the derived class.
    virtual bool OnParse(Base::ByteReader&) { return true; }

private:
    int mId = -1;
    std::string mTypeName;
    std::vector<int> mChilds;
};

class LogActionConfig : public NodeConfig {
public:
    const std::string& Info() const { return mInfo; }

protected:
    bool OnParse(Base::ByteReader& binaryReader) override;

private:
    std::string mInfo;
};

class WaitConfig : public NodeConfig {
public:
    /// In milliseconds of scaled time.
    float WaitTime() const { return mWaitTime; }

protected:
    bool OnParse(Base::ByteReader& binaryReader) override;

private:
    float mWaitTime = 0;
};

}  // namespace Framework::BehaviourTree
