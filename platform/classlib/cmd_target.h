// The root of the class library: run-time class records and message maps.
#pragma once

#include "core/types.h"

struct CRuntimeClass {
    const char* m_lpszClassName;
};

// Gives a class a record of its own. A class without one answers with its base's.
#define DECLARE_DYNAMIC(theClass)                                                                  \
public:                                                                                            \
    static constexpr CRuntimeClass runtimeClass{#theClass};                                        \
    const CRuntimeClass* GetRuntimeClass() const override                                          \
    {                                                                                              \
        return &runtimeClass;                                                                      \
    }

class CCmdTarget;
using AFX_PMSG = void (CCmdTarget::*)();

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;
    UINT nCode;
    UINT nID;
    UINT nLastID;
    AFX_PMSG pfn; // null in the end marker
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* pBaseMap;
    const AFX_MSGMAP_ENTRY* lpEntries;
};

#define DECLARE_MESSAGE_MAP()                                                                      \
protected:                                                                                         \
    static const AFX_MSGMAP_ENTRY messageEntries[];                                                \
    static const AFX_MSGMAP messageMap;                                                            \
    const AFX_MSGMAP* GetMessageMap() const override                                               \
    {                                                                                              \
        return &messageMap;                                                                        \
    }

// clang-format off
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                     \
    const AFX_MSGMAP theClass::messageMap{&baseClass::messageMap, theClass::messageEntries};       \
    const AFX_MSGMAP_ENTRY theClass::messageEntries[] = {
#define ON_BN_CLICKED(id, handler) {WM_COMMAND, BN_CLICKED, id, id, static_cast<AFX_PMSG>(handler)},
#define END_MESSAGE_MAP() {}};
// clang-format on

class CCmdTarget {
public:
    CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;
    virtual ~CCmdTarget() = default;

    static constexpr CRuntimeClass runtimeClass{"CCmdTarget"};
    virtual const CRuntimeClass* GetRuntimeClass() const { return &runtimeClass; }

protected:
    // Calls the first matching handler of the object's own map, or else of its bases' maps.
    BOOL OnCmdMsg(UINT nID, UINT nCode);

    static const AFX_MSGMAP messageMap;
    virtual const AFX_MSGMAP* GetMessageMap() const { return &messageMap; }
};
