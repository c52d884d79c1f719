# Bash completion for irdtool. The commands, their options and what each option
# takes are read from irdtool's own --help when completing, so a command or an
# option added to irdtool completes without a change here.

# The word of "irdtool COMMAND --help" that follows OPTION: "DEVICE" for
# "--port DEVICE", the choices for "--table programs|satellites|...", empty
# for an option that takes nothing.
_irdtool_operand() {
    local help=$1 option=$2
    printf '%s\n' "$help" | grep -o -e "$option [A-Za-z][A-Za-z:|]*" | head -n 1 | cut -d ' ' -f 2
}

# The receiver models "convert --model" writes.
_irdtool_models="5 0x209 0x8209 0x300005 0x400005 0x600005 0x600009"

_irdtool() {
    local tool=${COMP_WORDS[0]} cur=${COMP_WORDS[COMP_CWORD]}
    local prev=${COMP_WORDS[COMP_CWORD - 1]}
    COMPREPLY=()

    if ((COMP_CWORD == 1)); then
        local commands
        commands=$("$tool" --help 2>/dev/null | sed -n 's/^  \([a-z][a-z0-9-]*\) .*/\1/p')
        mapfile -t COMPREPLY < <(compgen -W "$commands --help --version" -- "$cur")
        return 0
    fi

    local help
    help=$("$tool" "${COMP_WORDS[1]}" --help 2>/dev/null) || return 0
    if [[ $prev == --* ]]; then
        local operand
        operand=$(_irdtool_operand "$help" "$prev")
        case $operand in
            CODE)
                mapfile -t COMPREPLY < <(compgen -W "$_irdtool_models" -- "$cur")
                return 0
                ;;
            *\|*)
                mapfile -t COMPREPLY < <(compgen -W "${operand//|/ }" -- "$cur")
                return 0
                ;;
            DEVICE)
                local devices
                devices=$(compgen -G '/dev/ttyUSB*'; compgen -G '/dev/ttyACM*'
                    compgen -G '/dev/ttyS*'; compgen -G '/dev/pts/[0-9]*')
                mapfile -t COMPREPLY < <(compgen -W "COM1 COM2 COM3 COM4 $devices" -- "$cur")
                return 0
                ;;
            CSV)
                # Tables of programs and the folders that may hold them.
                compopt -o filenames 2>/dev/null
                mapfile -t COMPREPLY < <(compgen -d -- "$cur"; compgen -f -X '!*.csv' -- "$cur")
                return 0
                ;;
            FILE | IN | OUT | REF) ;;
            ?*) return 0 ;;  # a number or a name: nothing to offer
        esac
    fi
    if [[ $cur == -* ]]; then
        # Each once, though a command's help may name an option in its usage and again below.
        mapfile -t COMPREPLY < <(compgen -W "$(grep -o -- '--[a-z][a-z0-9-]*' <<<"$help" | sort -u) --help" -- "$cur")
        return 0
    fi
    # Database files and the folders that may hold them; "transponders" reads
    # a transponder list (satellites.xml) too.
    compopt -o filenames 2>/dev/null
    mapfile -t COMPREPLY < <(compgen -d -- "$cur"; compgen -f -X '!*.ird' -- "$cur"
        if [[ ${COMP_WORDS[1]} == transponders ]]; then compgen -f -X '!*.xml' -- "$cur"; fi)
}

complete -F _irdtool irdtool
